in vec3 vDirection;

uniform sampler2D uNoise;
uniform vec4 uColor;  // clouds: their colour, and how much of the sky they cover

out vec4 oColor;

#ifdef STARS
float Stars(vec3 direction) {
  vec2 grid = direction.xz / (1.0 + abs(direction.y)) * 70.0;
  vec3 seed = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
  seed += dot(seed, seed.yxz + 33.33);
  seed = fract((seed.xxy + seed.yzz) * seed.zyx);
  float light = Saturate(1.0 - length(fract(grid) - 0.2 - seed.xy * 0.6) * 11.0);
  return light * Saturate(seed.z * 4.0 - 2.9) * 1.8;
}
#endif

void main() {
  vec3 direction = normalize(vDirection);
  vec3 color = SkyColor(direction);
  float night = uSunDirection.w;
  float high = Saturate(direction.y * 6.0 - 0.2);

#ifdef STARS
  color += Stars(direction) * night * night * high;
#endif
  float away = 1.0 - dot(direction, uSunDirection.xyz);
  float disc = Saturate((0.0007 - away) * 14000.0) + 0.35 / (1.0 + away * 500.0);
  color += mix(vec3(1.0, 0.93, 0.72), vec3(0.74, 0.76, 0.72), night) * disc * high;

  vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.22) * 0.17 + uCamera.w * vec2(0.0011, 0.0004);
  vec4 noise = textureLod(uNoise, overhead, 0.0);
  float density = noise.r - 1.0 + uColor.a;
  float shade = Saturate(density * 3.5 + dot(noise.gb - 0.5, direction.xz) * 0.9);
  color = mix(color, mix(uColor.rgb, mix(uColor.rgb, uZenith.rgb, 0.3), shade), Saturate(density * 13.0) * high * 0.92);

#ifdef SUBMERGED
  // The open sea, where no bed was drawn.
  float range = min(uSea.w, -0.01) / min(direction.y, -0.00001);
  if (direction.y < 0.0) color = mix(uSea.rgb, color, GroundHaze(range));
#endif
  oColor = vec4(color, 1.0);
}
