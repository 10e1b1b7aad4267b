# The maker's editor frame: scaled window, header with preset bar, footer, menu and panels.
set(QV_WEB_HOST "www.quovane.com" CACHE STRING "Host of the maker's web pages (manual, downloads)")

target_sources(QVVentrexRack PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FavouriteButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PresetLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVAboutModal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVAudioProcessorEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVBrowser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVBrowserLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVComponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVFadingImageButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVFileChooserLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVFonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVFooter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVImageStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVLogo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVModal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVPresetArrow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVPresetComparison.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVPresetMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVPresetNavigator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVPresetPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVScrollableLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVUpdateModal.cpp)
target_include_directories(QVVentrexRack PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(QVVentrexRack PRIVATE QV_WEB_HOST="${QV_WEB_HOST}")
