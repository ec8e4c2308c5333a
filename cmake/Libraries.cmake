# Third-party libraries, each as a target named ext::<name>. All come from Debian (packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Include paths and libraries only: a package's own definitions would not match the precompiled header.
function(velmora_external name)
  cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES" ${ARGN})
  if(ARG_PACKAGES)
    pkg_check_modules(ext_${name} REQUIRED QUIET ${ARG_PACKAGES})
  endif()
  add_library(ext::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(ext::${name} SYSTEM INTERFACE ${ext_${name}_INCLUDE_DIRS})
  target_link_libraries(ext::${name} INTERFACE ${ext_${name}_LINK_LIBRARIES} ${ARG_LIBRARIES})
endfunction()

velmora_external(beast PACKAGES openssl LIBRARIES Threads::Threads)
velmora_external(bullet PACKAGES bullet)
velmora_external(curl PACKAGES libcurl)
velmora_external(fmt PACKAGES fmt)
velmora_external(freetype PACKAGES freetype2)
velmora_external(gles PACKAGES glesv2 egl)
velmora_external(gtest LIBRARIES gmock gtest Threads::Threads)
velmora_external(icu PACKAGES icu-uc icu-i18n)
velmora_external(openal PACKAGES openal alsa)
velmora_external(sdl PACKAGES sdl2)
velmora_external(sdl_image PACKAGES SDL2_image)
velmora_external(sndfile PACKAGES sndfile)
velmora_external(tinygltf LIBRARIES tinygltf)
