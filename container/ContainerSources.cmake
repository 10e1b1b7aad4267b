# The maker's shared container code (presets, favourites, settings, update check), used by
# the plug-in and by its tests.
set(VENTREX_UPDATE_HOST "updates.quovane.com" CACHE STRING "Host that publishes the current version document")

set(VENTREX_CONTAINER_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VENTREX_CONTAINER_SOURCES
    ${VENTREX_CONTAINER_DIR}/QVCancellableDownload.cpp
    ${VENTREX_CONTAINER_DIR}/QVFactoryPresets.cpp
    ${VENTREX_CONTAINER_DIR}/QVFavouritesFile.cpp
    ${VENTREX_CONTAINER_DIR}/QVFileReplacer.cpp
    ${VENTREX_CONTAINER_DIR}/QVFolderPresence.cpp
    ${VENTREX_CONTAINER_DIR}/QVKeptFileMode.cpp
    ${VENTREX_CONTAINER_DIR}/QVLinkTarget.cpp
    ${VENTREX_CONTAINER_DIR}/QVMessageBox.cpp
    ${VENTREX_CONTAINER_DIR}/QVMessageThreadLock.cpp
    ${VENTREX_CONTAINER_DIR}/QVPresetFile.cpp
    ${VENTREX_CONTAINER_DIR}/QVPresetManager.cpp
    ${VENTREX_CONTAINER_DIR}/QVPresetNameSource.cpp
    ${VENTREX_CONTAINER_DIR}/QVRegularFileReader.cpp
    ${VENTREX_CONTAINER_DIR}/QVSettings.cpp
    ${VENTREX_CONTAINER_DIR}/QVStoredState.cpp
    ${VENTREX_CONTAINER_DIR}/QVTextBounds.cpp
    ${VENTREX_CONTAINER_DIR}/QVThreadSafeValueSource.cpp
    ${VENTREX_CONTAINER_DIR}/QVUpdateManager.cpp
    ${VENTREX_CONTAINER_DIR}/QVUserDataFolder.cpp)

# Adds the container sources to a JUCE target; the target needs NEEDS_CURL for the update check.
function(ventrex_add_container_sources target)
  target_sources(${target} PRIVATE ${VENTREX_CONTAINER_SOURCES})
  target_include_directories(${target} PRIVATE ${VENTREX_CONTAINER_DIR})
  target_compile_definitions(${target} PRIVATE VENTREX_UPDATE_HOST="${VENTREX_UPDATE_HOST}" JUCE_USE_CURL=1)
endfunction()
