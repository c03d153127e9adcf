#pragma once

#include "toolkit/Screen.h"

// The background music: one hidden host screen per run, and the three music procedures.
namespace Muziek {

void MuziekStart();  // loads the start tune and plays it
void MuziekAanUit(); // halts the music when it plays, starts it when it stands stopped
void MuziekKies();   // halts, loads the tune whose code is in txtMuziek, plays it

} // namespace Muziek

// Never shown. Its Load runs the start-up sequence.
class frmMuziek : public Toolkit::Screen
{
    Q_OBJECT
public:
    frmMuziek();
    ~frmMuziek() override;

    QString txtMuziek = QStringLiteral("7"); // the chosen tune's code, as the chooser wrote it

protected:
    void Load() override;
};
