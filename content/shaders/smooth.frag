// Copies the scene, blurring each edge along its own length, which takes the steps out of it.

uniform sampler2D uTexture;

out vec4 oColor;

float Brightness(ivec2 pixel) { return dot(texelFetch(uTexture, pixel, 0).rg, vec2(0.4, 0.6)); }

void main() {
  ivec2 size = textureSize(uTexture, 0);
  ivec2 low = max(ivec2(gl_FragCoord.xy) - 1, 0);
  ivec2 high = min(ivec2(gl_FragCoord.xy) + 1, size - 1);
  float rising = Brightness(high) - Brightness(low);
  float falling = Brightness(ivec2(high.x, low.y)) - Brightness(ivec2(low.x, high.y));
  vec2 along = vec2(falling - rising, rising + falling);
  // The nearer to level or upright an edge is, the longer its steps.
  along = clamp(along / (min(abs(along.x), abs(along.y)) * 1.5 + 0.07), -1.5, 1.5);

  vec2 texel = 1.0 / vec2(size);
  oColor = (textureLod(uTexture, (gl_FragCoord.xy + along) * texel, 0.0) +
            textureLod(uTexture, (gl_FragCoord.xy - along) * texel, 0.0) +
            texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0)) / 3.0;
}
