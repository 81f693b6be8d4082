// Compiled in variants: the renderer defines TEXTURES, GRAY, ALPHA_TEST, and PICK, which samples the slot in mode.x.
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
void main() {
  vec4 pixel = PICK * tint;
#if GRAY
  pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), mode.y);
#endif
#if ALPHA_TEST
  if (pixel.a <= threshold) discard;
#endif
  gl_FragColor = pixel;
}
