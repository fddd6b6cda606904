find_package(JPEG REQUIRED)
add_executable(images_bench ${CMAKE_CURRENT_LIST_DIR}/images_bench.cpp)
target_link_libraries(images_bench PRIVATE lohmira_images JPEG::JPEG benchmark::benchmark benchmark::benchmark_main)
target_compile_definitions(images_bench PRIVATE LOHMIRA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
# The decoder-alone baseline is the tests' reference decoding.
target_include_directories(images_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/images)
