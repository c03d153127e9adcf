/*
 * Maps the pointer linearly onto a short travel for each pupil and steps the lids through a blink;
 * pupilAt needs setUp's ranges first.
 */
#include "EyeModel.h"

void EyeModel::setUp(const QRectF &lids, const QSizeF &pupil, const QSizeF &screen)
{
    // The + 30 and - 30 turn both pupils a little towards each other.
    OogX[0] = float(lids.left() - pupil.width() / 2 + 250 + 30);
    OogX[1] = float(lids.width() / 2 + lids.left() - pupil.width() / 2 + 250 - 30);
    OogY = float(lids.top() - pupil.height() / 2 + 250);
    OogBereik = float(lids.width() / 2 - 500);
    SchermBreedte = float(screen.width());
    SchermHoogte = float(screen.height());
    OogStap = 1;
}

QPointF EyeModel::pupilAt(int i, double x, double y) const
{
    // With lids 1455 and pupils 375 wide, the left pupil travels from 92.5 to 320.
    const float left = OogBereik * float(x) / SchermBreedte + OogX[i == 0 ? 0 : 1];
    const float top = OogBereik * float(y) / SchermHoogte + OogY;
    return {left, top};
}

EyeModel::Step EyeModel::blink()
{
    // Reverses before stepping, so pictures run 0, 1, 2, 3, 2, 1, 0.
    if (OogBeeld + OogStap > 3 || OogBeeld + OogStap < 0)
        OogStap = short(-OogStap);
    OogBeeld = short(OogBeeld + OogStap);
    return {OogBeeld, OogBeeld == 0 ? 3000 : 100};
}
