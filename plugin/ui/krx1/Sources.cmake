# The KRX-1 face's controls: nine filmstrip knobs, the phase switch and the on/off footswitch.
target_sources(QVVentrexRack PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Buzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Crunch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Drive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1High.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Level.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Low.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Mix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Phase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Pre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Punch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KRX1Toggle.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})
