/*
 * Checks two related tests of an address side by side: whether it is one of the program's own
 * pages, and whether the main window may show it.
 */
#include "page_origin.hpp"

#include <gtest/gtest.h>

namespace vantor::web_shell {
namespace {

TEST(PageOrigin, OnlyTheProgramsOwnPagesAndEmptyFramesMayShowInMain) {
    struct Case {
        const char* uri;
        bool own;
        bool shown;
    };
    // The host must be exactly "app", followed by the end, '/' or '?', and the scheme is matched
    // case-sensitively. "about:blank" and "about:srcdoc" are the rows where the answers differ:
    // shown, yet not own pages. They match only as a whole, so "about:blank#x" is refused.
    for (const Case& c : {
             Case{"vantor://app/index.html", true, true},
             Case{"vantor://app", true, true},
             Case{"vantor://app?x#y", true, true},
             Case{"vantor://app.evil.test/", false, false},
             Case{"vantor://app@evil.test/", false, false},
             Case{"vantor://application/", false, false},
             Case{"VANTOR://app/", false, false},
             Case{"http://127.0.0.1:1420/", false, false},
             Case{"data:text/html,<p>x</p>", false, false},
             Case{"file:///etc/passwd", false, false},
             Case{"about:blank", false, true},
             Case{"about:srcdoc", false, true},
             Case{"about:blank#x", false, false},
             Case{"", false, false},
         }) {
        EXPECT_EQ(is_own_page(c.uri), c.own) << c.uri;
        EXPECT_EQ(main_may_show(c.uri), c.shown) << c.uri;
    }
}

}  // namespace
}  // namespace vantor::web_shell
