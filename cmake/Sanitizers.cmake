# RSA_SANITIZE builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report ends the program that made it.
option(RSA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(RSA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
