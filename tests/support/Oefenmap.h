#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTemporaryDir>

// A throw-away application folder, also the current directory, holding what an exercise screen
// reads: twelve landscapes, the fruit picture, four one-colour question pictures, the two sound
// effects and a question file per exercise whose every line is a valid question.
//
// Line r of Data/tumbelo1.txt shows picture p(r % 4) and has the right name "fruit<r>" on button
// r % 4; another button carries "Fruit<r>", the same name in other letter case.
// Line r of Data/tumbelo2.txt asks "fruit<r>" with pictures p0 to p3; the right one is r % 4 + 1.
class Oefenmap
{
public:
    Oefenmap();

    QString pad(const QString &relatief) const;
    void schrijf(const QString &relatief, const QByteArray &inhoud) const;
    void wis(const QString &relatief) const;

    // The colour of question picture p<i>.
    static QColor kleur(int i);
    static QByteArray regel1(int r);
    static QByteArray regel2(int r);

private:
    QTemporaryDir m_map;
};
