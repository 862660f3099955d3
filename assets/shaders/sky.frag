in vec3 skyColor;

out vec4 result;

void main() {
    result = vec4(skyColor, 1.0);
}
