# Compile options every target of the project shares.
add_library(vysp_options INTERFACE)
target_compile_options(vysp_options INTERFACE -Wall -Wextra)
if(VYSP_SANITIZE)
  target_compile_options(vysp_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    # GCC leaves float-to-int conversions out of "undefined"; computed coordinates need them.
    -fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow)
  target_link_options(vysp_options INTERFACE -fsanitize=address,undefined)
endif()
