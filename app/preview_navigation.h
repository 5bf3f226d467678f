#pragma once

// What the page actions of a preview window allow on page `page` of
// `pageCount`, and which of its two arrow pictures show: the one before
// the pages while there is no page before, the one after them while there
// is none after.
struct PreviewNavigation {
    bool First = false, Prior = false, Next = false, Last = false;
    bool ShowPre = true, ShowNext = true;

    bool operator==(const PreviewNavigation&) const = default;
};

PreviewNavigation NavigationAt(int page, int pageCount);
