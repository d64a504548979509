#include "controls/buttons/RadioCheckLook_p.h"

namespace RadioCheckLook {

COLORREF TextColor(UINT state)
{
    return (state == 2 || state == 6 || state == 10) ? RGB(172, 177, 179) : RGB(0, 0, 0);
}

COLORREF BackColor(UINT state)
{
    return (state < 12 && state % 2 == 1) ? RGB(197, 203, 209) : FACE;
}

}  // namespace RadioCheckLook
