uniform sampler2D picture;
uniform vec2 pixel;

in vec2 point;
out vec4 result;

void main() {
    result = vec4(texture(picture, point).rgb, 1.0);
}
