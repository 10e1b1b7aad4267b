# The maker's control bases: every knob and two-state switch of a plug-in derives from one.
target_sources(QVVentrexRack PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QVButtonWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVSliderWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QVSwitchAccessibilityHandler.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})
