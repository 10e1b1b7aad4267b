# What every knob and switch of the rack and of the unit faces is built on.
target_sources(QVVentrexRack PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EmbeddedImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilmstripKnob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilmstripLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilmstripLookAndFeel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureSwitch.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})
