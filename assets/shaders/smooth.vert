// One triangle that covers the picture. A grid of them would shade the pixels along each seam twice.

void main() {
    gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);
}
