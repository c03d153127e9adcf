#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The watching eyes' arithmetic, in twips inside the eyes' picture box.
class EyeModel
{
public:
    // The set-up: lids is imgOgen's place, pupil the size of Pupil(0) and Pupil(1), screen the
    // screen's size in pixels. OogBeeld keeps its value; a blink in progress runs on.
    void setUp(const QRectF &lids, const QSizeF &pupil, const QSizeF &screen);

    // Where Pupil(i) goes, top left, for the pointer at (x, y) in screen pixels. Not clamped: a
    // pointer beyond the screen moves the pupils beyond their travel and the box cuts them off.
    QPointF pupilAt(int i, double x, double y) const;

    // One blink step: the lid picture to show now, and the interval until the next step.
    struct Step
    {
        int picture;
        int interval;
    };
    Step blink();

    float OogX[2] = {0, 0};
    float OogY = 0;
    float OogBereik = 0;
    float SchermBreedte = 1;
    float SchermHoogte = 1;
    short OogBeeld = 0;
    short OogStap = 1;
};
