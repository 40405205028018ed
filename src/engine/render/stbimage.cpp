// The system's single-header PNG decoder and writer, built here on their own.
//
// Every image of the game is a PNG. The JPEG decoder of the header writes past its Huffman
// tables on a corrupt file, so it is left out rather than handed outside input.
//
// On a PNG whose first IDAT chunk is empty, the decoder copies zero bytes to its still-null data
// buffer. The copy itself does nothing, but a compiler may conclude from it that the buffer is
// not null and drop the decoder's later "no IDAT" check, so this file is built without that
// assumption (-fno-delete-null-pointer-checks), and without the sanitizer's check of it.
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
