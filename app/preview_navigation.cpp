/*
 * Works out the page moves and arrows for a preview page.
 */
#include "preview_navigation.h"

PreviewNavigation NavigationAt(int page, int pageCount)
{
    const bool back = page > 1;
    const bool forward = page < pageCount;
    // Page 1 of 1 allows no move and shows both arrows.
    return {back, back, forward, forward, !back, !forward};
}
