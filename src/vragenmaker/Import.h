#pragma once

#include <QString>

namespace Vragenmaker {

class Set;

// Pictures are kept small: the child's program shows them at most this size.
constexpr int LangsteZijde = 512;

struct Ingevoerd
{
    QString veld; // the picture field for the question file, "\Beeld\Eigen\x.png"
    QString pad; // the file it names
    QString fout; // why the picture was not taken, in Dutch; empty when it was
};

// Brings the picture at `bron` into the set. One that already lies below Beeld in the set or the
// application folder is named where it is. Any other is copied into the set's Beeld/Eigen:
// turned upright by its EXIF orientation, scaled to at most LangsteZijde on its longer side,
// stored as JPEG (photographs) or PNG, under a file name made from `naam` that no file has yet.
// When Beeld/Eigen holds that very copy already, as when the same picture is added again, that
// file is named instead of a second one. The original is only read.
Ingevoerd importeer(const QString &bron, const Set &set, const QString &naam);

// Whether the file is a picture the child's program shows: judged by the toolkit's picture probe,
// as the program's own check judges it.
bool isAfbeelding(const QString &pad);
// For file dialogs: every picture format Qt reads here.
QString afbeeldingsFilter();

} // namespace Vragenmaker
