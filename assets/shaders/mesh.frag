in vec4 color;
#ifdef TEXTURED
in vec3 pictureTint;
in vec2 texturePoint;
uniform sampler2D picture;
#endif

out vec4 result;

void main() {
    result = color;
#ifdef TEXTURED
    result.rgb += texture(picture, texturePoint).rgb * pictureTint;
#endif
}
