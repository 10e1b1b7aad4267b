# The rack editor: the editor itself (plugin/PluginEditor.cpp) and its helpers here.
target_sources(QVVentrexRack PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../../PluginEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GainReadout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectorButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/labelLookAndFeel.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})
