// Compiled in variants: the renderer defines TEXTURES, SHADING, and PICK, which samples the slot in mode.x.
// Each SHADING adds to the one before: 0 copies, 1 tints, 2 greys, 3 tests the alpha, 4 shifts the hue.
// Colours are premultiplied.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D pictures[TEXTURES];
uniform float threshold;
varying vec2 uv;
varying vec4 tint;
varying vec2 mode;
// The bias picks the larger of two mipmap levels, which keeps scaled-down art crisp.
#define SAMPLE(slot) texture2D(pictures[slot], uv, -0.5)
#if SHADING >= 4
// Degrees for the reds, the greens, the blues, and for all.
uniform vec4 hue;
uniform float bright;
vec4 shiftHue(vec4 pixel) {
  vec3 vivid = pixel.rgb - min(pixel.r, min(pixel.g, pixel.b));
  float angle = radians(hue.w + dot(hue.xyz, vivid) / max(vivid.r + vivid.g + vivid.b, 0.001));
  // A turn about the axis of the greys.
  vec3 axis = vec3(0.57735);
  vec3 turned = mix(axis * dot(axis, pixel.rgb), pixel.rgb, cos(angle)) + cross(axis, pixel.rgb) * sin(angle);
  return vec4(mix(clamp(turned, 0.0, pixel.a), vec3(pixel.a), bright), pixel.a);
}
#endif
void main() {
#if SHADING == 0
  vec4 pixel = texture2D(pictures[0], uv);
#else
  vec4 pixel = PICK * tint;
#endif
#if SHADING >= 4
  pixel = shiftHue(pixel);
#endif
#if SHADING >= 2
  pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), mode.y);
#endif
#if SHADING >= 3
  if (pixel.a <= threshold) discard;
#endif
  gl_FragColor = pixel;
}
