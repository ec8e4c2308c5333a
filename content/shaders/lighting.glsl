// Put before the fragment shaders of lit surfaces.

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;

// A point in a tile's (u, v, depth): each sample already compares four texels and blends them.
float ShadowSample(vec3 lookup, float tile) {
  lookup.x = (lookup.x + tile) * uShadowTiles.x;
  if (uShadowTiles.y <= 0.0) return textureLod(uShadowMap, lookup, 0.0);
  // Four more on a turned grid: an edge fades over a few texels and no longer steps along them.
  vec3 d = vec3(uShadowTiles.x, 1.0, 0.0) * uShadowTiles.y;
  return 0.25 * (textureLod(uShadowMap, lookup + d * vec3(-0.25, -0.75, 0.0), 0.0) +
                 textureLod(uShadowMap, lookup + d * vec3(0.75, -0.25, 0.0), 0.0) +
                 textureLod(uShadowMap, lookup + d * vec3(0.25, 0.75, 0.0), 0.0) +
                 textureLod(uShadowMap, lookup + d * vec3(-0.75, 0.25, 0.0), 0.0));
}

// 1 in the sun, 0 in shadow. By night the moon's shadows are faint, as the baked ones are (shade.vert).
float SunVisibility(vec3 position, vec3 normal) {
  float night = 0.8 * uSunDirection.w;
  if (uShadow.z > 0.0) {
    vec3 near = (uShadowMatrixNear * vec4(position + normal * (uShadow.z * 1.6), 1.0)).xyz;
    vec2 fromMiddle = abs(near.xy - 0.5);
    // Clear of the tile's edges by more than the soft samples' spread.
    if (max(fromMiddle.x, fromMiddle.y) < 0.48) return mix(ShadowSample(near, 1.0), 1.0, night);
  }
  vec3 lookup = (uShadowMatrix * vec4(position + normal * (uShadow.y * 1.6), 1.0)).xyz;
  float fade = Saturate(length(position) / uShadow.x * 4.0 - 3.0);
  return max(mix(ShadowSample(lookup, 0.0), 1.0, night), fade);
}
#else
float SunVisibility(vec3 position, vec3 normal) { return 1.0; }
#endif

#ifdef LAMPS
uniform int uLampCount;
uniform vec4 uLamps[MAX_LAMPS * 3];  // position and 1 / range^2; direction and cone offset; colour

vec3 LampLight(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 toLamp = uLamps[i * 3].xyz - position;
    float square = dot(toLamp, toLamp);
    toLamp *= inversesqrt(square);
    float reach = Saturate(1.0 - square * uLamps[i * 3].w);
    float cone = Saturate(uLamps[i * 3 + 1].w - dot(toLamp, uLamps[i * 3 + 1].xyz));
    // Wrapped, so that a beam that skims the road still lights it.
    float facing = Saturate(dot(toLamp, normal) * 0.8 + 0.5);
    sum += uLamps[i * 3 + 2].rgb * (reach * reach * cone * cone * facing);
  }
  return sum;
}
#else
vec3 LampLight(vec3 position, vec3 normal) { return vec3(0.0); }
#endif

// A surface as it looks through the air and the water before it.
#ifdef SUBMERGED
// Whatever lies under the sea turns turquoise and then the deep colour, which gives every preset its shallows.
vec3 Veiled(vec3 color, vec3 position) {
  float depth = uSea.w - position.y;
  vec3 shallow = color * mix(vec3(1.0), vec3(0.42, 0.88, 0.92), Saturate(depth * 1.4));
  float murk = Saturate(depth * 0.22);
  vec3 sunk = mix(shallow, uSea.rgb, murk * (2.0 - murk));
  float lap = 0.07 + 0.04 * sin(uCamera.w * 1.1 + (position.x + uCamera.x + position.z + uCamera.z) * 0.21);
  float foam = Saturate(depth * 60.0) * Saturate((lap - depth) * 25.0);
  // The haze ends where the sight line meets the water.
  float dry = uSea.w < 0.0 ? uSea.w / min(position.y, uSea.w) : 1.0;
  return Hazed(mix(sunk, uAmbientAbove.rgb + uSunColor.rgb * 0.7, foam * 0.75), position * dry);
}
#else
vec3 Veiled(vec3 color, vec3 position) { return Hazed(color, position); }
#endif
