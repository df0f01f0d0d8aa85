# Used by the test build: every target, so a fault anywhere in the engine shows up in its tests.
add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
