# Debian's JUCE uses the system's codec and image libraries instead of the
# copies upstream bundles, but does not link them: every target that uses
# juce_audio_formats or juce_graphics links this interface target.
pkg_check_modules(VENTREX_SYSTEM_CODECS REQUIRED IMPORTED_TARGET
                  flac vorbisenc vorbisfile vorbis ogg zlib libpng libjpeg)

add_library(ventrex_system_codecs INTERFACE)
target_link_libraries(ventrex_system_codecs INTERFACE PkgConfig::VENTREX_SYSTEM_CODECS)
