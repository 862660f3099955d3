// A grid that covers the picture, behind everything. Each instance is a row of it, drawn as a strip.

uniform vec2 cells;

out vec3 color;

void main() {
    vec2 point = vec2(gl_VertexID / 2, gl_InstanceID + gl_VertexID % 2) / cells * 2.0 - 1.0;
    gl_Position = vec4(point, 1.0, 1.0);
    color = SkyAt(point);
}
