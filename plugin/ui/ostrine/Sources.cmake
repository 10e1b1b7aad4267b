# The Ostrine face's controls: filmstrip knobs, tone selector, phase switch, footswitch, DIP
# switches and the unit-on light.
target_sources(QVVentrexRack PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OstrineHelpText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineKnob1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineKnob2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineKnobSelector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineLight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrinePhase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch4.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch6.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch7.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineSwitch8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OstrineToggle.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})
