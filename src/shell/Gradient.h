#pragma once

class QPainter;

// The menu's background picture, drawn at the top left of the design area: 850 x 580 design pixels
// graded row by row from 138,185,242 at the top to 224,244,252 at the bottom.
void paintMenuGradient(QPainter &painter, double scale);
