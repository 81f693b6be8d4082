// Corners come in world points, with their texture coordinates in z and w.
attribute vec4 corner;
attribute vec4 color;
attribute vec2 slotAndGray;
uniform vec2 viewScale;
varying vec2 uv;
varying vec4 tint;
varying vec2 mode;
void main() {
  gl_Position = vec4(corner.xy * viewScale - 1.0, 0.0, 1.0);
  uv = corner.zw;
  tint = color;
  mode = slotAndGray;
}
