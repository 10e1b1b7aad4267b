#include "QVXcbLibrary.h"

#include <gtest/gtest.h>

// The XCB functions of the editor's window, loaded at run time: every one of them from the
// program's libraries, or none at all where a library or one of its functions is missing, so that
// the window then does nothing rather than call through a null pointer.

TEST(QVXcbLibraryTest, TheProgramsLibrariesHaveEveryFunction)
{
    EXPECT_NE(QVXcbLibrary::instance().functions(), nullptr);
}

TEST(QVXcbLibraryTest, AMissingLibraryOrFunctionLeavesNone)
{
    struct Case
    {
        const char* what;
        const char* x11Xcb;
        const char* xcb;
    };
    for (const auto& c : {Case{"no libX11-xcb", "libQVNoSuchLibrary.so", "libxcb.so.1"},
                          Case{"no libxcb", "libX11-xcb.so.1", "libQVNoSuchLibrary.so"},
                          Case{"no XGetXCBConnection", "libxcb.so.1", "libxcb.so.1"},
                          Case{"no XCB request", "libX11-xcb.so.1", "libX11-xcb.so.1"}})
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QVXcbLibrary(c.x11Xcb, c.xcb).functions(), nullptr);
    }
}
