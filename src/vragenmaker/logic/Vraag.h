#pragma once

#include "Set.h"

#include <QString>
#include <QStringList>

// One question line as the editor changes it. Exercise 1: picture, name, four answers, one of
// which is the name. Exercise 2: name, four pictures, the number of the right one. Every change
// keeps the fields it does not touch, the ones past the sixth included.
namespace Vragenmaker::Vraag {

// At least six fields, the missing ones empty.
QStringList aangevuld(QStringList velden);

// 0 to 3: where the right answer stands; -1 when no answer is the right one.
int plaats(int oefening, const QStringList &velden);
QString naam(int oefening, const QStringList &velden);
// The field of the question's picture: exercise 1's only one, exercise 2's right one.
QString afbeelding(int oefening, const QStringList &velden);
// Answer k (0 to 3): exercise 1 a name, exercise 2 a picture field.
QString antwoord(int oefening, const QStringList &velden, int k);

// The right answer follows the name.
QStringList metNaam(int oefening, QStringList velden, const QString &naam);
// The right answer moves to place k and the answer that stood there to its old place.
QStringList metPlaats(int oefening, QStringList velden, int k);
QStringList metAntwoord(int oefening, QStringList velden, int k, const QString &waarde);
// Exercise 1's picture.
QStringList metAfbeelding(QStringList velden, const QString &veld);

// A new line: for exercise 1 `afbeelding` is its picture and the proposal holds names; for
// exercise 2 the proposal holds picture fields, the right one `afbeelding`.
QStringList nieuw(int oefening, const QString &naam, const QString &afbeelding,
                  const Voorstel &voorstel);

// What a field may hold: no "|" and no line break, which would split the line.
QString schoon(QString tekst);

} // namespace Vragenmaker::Vraag
