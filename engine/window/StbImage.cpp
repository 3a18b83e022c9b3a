// The one translation unit that holds stb's image reader (PNG only: sprites come as PNG).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
