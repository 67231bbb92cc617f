find_sources(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC platform PkgConfig::GoogleTest PRIVATE PkgConfig::Sqlite)
set_source_files_properties(tests/support/folders.cpp PROPERTIES
                            COMPILE_DEFINITIONS "GRAVEWATCH_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")

add_custom_target(test_programs)

# A test program. CTest runs it as a few shards side by side, which is far quicker than a process for each case.
function(add_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "SHARDS" "FOLDERS;ON")
    find_sources(sources ${program_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${program_ON})
    add_dependencies(test_programs ${name})
    foreach(shard RANGE 1 ${program_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT 1200
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${program_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

add_test_program(play_tests SHARDS 8 FOLDERS tests/play ON app)
add_test_program(game_tests SHARDS 4 FOLDERS tests/game ON game)
add_test_program(creatures_tests SHARDS 4 FOLDERS tests/creatures ON creatures)
add_test_program(framework_tests SHARDS 2 FOLDERS tests/framework tests/world ON framework)
add_test_program(platform_tests SHARDS 4 FOLDERS tests/platform ON server PkgConfig::Sqlite)
add_test_program(server_tests SHARDS 1 FOLDERS tests/server ON server PkgConfig::Httplib)
add_dependencies(play_tests level_bundles)

find_sources(bench_sources bench)
find_sources(player_sources tests/play)
list(FILTER player_sources EXCLUDE REGEX "(_test|/main)\\.cpp$")
add_executable(gravewatch-bench ${bench_sources} ${player_sources})
add_dependencies(gravewatch-bench level_bundles)
target_link_libraries(gravewatch-bench PRIVATE test_support app PkgConfig::Benchmark PkgConfig::Bullet Recast)
target_include_directories(gravewatch-bench PRIVATE bench)
