# The static texts of the pages, part of rsa_form. The credit on the Extra page
# is set when configuring, so that a distribution can name its makers.
set(RSA_AUTHOR_NAME "Die Autoren" CACHE STRING "Author name shown on the Extra page")
set(RSA_AUTHOR_EMAIL "rsa@example.org" CACHE STRING "Contact address shown on the Extra page")
configure_file(${CMAKE_CURRENT_LIST_DIR}/extra_page_credit.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/extra_page_credit.h @ONLY)

target_sources(rsa_form PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/page_texts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_texts_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page_texts_pieces.cpp
    ${CMAKE_CURRENT_LIST_DIR}/extra_page.cpp)
target_include_directories(rsa_form PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
