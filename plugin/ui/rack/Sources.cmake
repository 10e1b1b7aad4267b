# The rack frame's own controls: gain knobs, switches and unit-selection inserts.
target_sources(QVVentrexRack PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InsertMenuItemLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InsertMenuLookAndFeel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackBypass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackIn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackLInsert1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackLInsert2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackLRMS.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackOut.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackRInsert1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RackRInsert2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitInsert.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})
