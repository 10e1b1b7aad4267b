# The editor window's dealings with the X server where JUCE 7.0.5 leaves them wrong: the host's
# keys and size in a host's window, and events that JUCE's loop leaves waiting.
target_sources(QVVentrexRack PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QVHostKeyboardFocus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVHostWindowSize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVWaitingXEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVX11Window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVXcbLibrary.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# The requests on the host's windows go through XCB on JUCE's Xlib connection. Its headers only:
# the libraries are loaded at run time, as JUCE loads Xlib, so that the plug-in loads without them.
if(UNIX AND NOT APPLE)
  pkg_check_modules(VENTREX_XCB REQUIRED xcb x11-xcb)
  target_include_directories(QVVentrexRack PRIVATE ${VENTREX_XCB_INCLUDE_DIRS})
  target_compile_options(QVVentrexRack PRIVATE ${VENTREX_XCB_CFLAGS_OTHER})
endif()
