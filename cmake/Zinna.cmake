include(GNUInstallDirs)

# The installed layout: the program in bin/, the data every user starts from
# in share/zinnabel/, the maker's library in a folder of its own under lib/
# where nothing else looks. The program finds the two folders from its own
# place, so these are paths relative to the program's folder.
set(ZINNA_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/zinnabel")
set(ZINNA_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/zinnabel")
file(RELATIVE_PATH ZINNA_PARTAGE_RELATIF "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${ZINNA_INSTALL_DATADIR}")
file(RELATIVE_PATH ZINNA_BIBLIOTHEQUE_RELATIVE "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${ZINNA_INSTALL_LIBDIR}")

# Shared compile settings: warnings are errors everywhere, sanitizers on demand.
add_library(zinna_settings INTERFACE)
target_compile_options(zinna_settings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wconversion -Wno-sign-conversion)
target_compile_definitions(zinna_settings INTERFACE
  QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(ZINNA_SANITIZE OR ZINNA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZINNA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A core library of one subsystem: plain C++ with Qt Core/Gui at most.
function(zinna_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC zinna_settings ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # Core code must not reach for widgets: no Qt Widgets include path here.
endfunction()

# Copies a data file or folder into the program folder only when it is missing
# there, so that a rebuild never overwrites a drawing a child has coloured.
# Installed, it goes from the program folder into the shared data folder, with
# what the build added beside it (the help pictures in Aide/images).
function(zinna_install_data source destination)
  add_custom_target(data_${destination}_${PROJECT_NAME} ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${source} -DDST=${ZINNA_PROGRAM_DIR}/${destination}
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfMissing.cmake
    VERBATIM)
  if(IS_DIRECTORY "${source}")
    install(DIRECTORY "${ZINNA_PROGRAM_DIR}/${destination}" DESTINATION "${ZINNA_INSTALL_DATADIR}")
  else()
    install(FILES "${ZINNA_PROGRAM_DIR}/${destination}" DESTINATION "${ZINNA_INSTALL_DATADIR}")
  endif()
endfunction()

# The windows of one subsystem: Qt Widgets allowed, built on the cores.
function(zinna_forms_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC zinna_settings zinna_platform_ui ${ARG_LIBS} Qt6::Widgets)
endfunction()
