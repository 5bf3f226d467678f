#include "zoom_steps.h"

ZoomState ZoomOut(ZoomState state)
{
    state.InEnabled = true;
    if (state.Zoom > 70) {
        state.Zoom -= 30;
    } else {
        state.Zoom = 40;
        state.OutEnabled = false;
    }
    return state;
}

ZoomState ZoomIn(ZoomState state)
{
    state.OutEnabled = true;
    if (state.Zoom < 370) {
        state.Zoom += 30;
    } else {
        state.Zoom = 400;
        state.InEnabled = false;
    }
    return state;
}

ZoomState ZoomTo(int percent)
{
    return {percent, percent != 40, percent != 400};
}
