// Put before every shader. Positions are in world axes, relative to the camera. Colours are lit as they are shown,
// with no linear conversion: it is cheaper, and the palette was chosen that way.

layout(std140) uniform View {
  mat4 uViewProjection;
  mat4 uShadowMatrix;      // to the shadow map's (u, v, depth), in its first tile
  mat4 uShadowMatrixNear;  // the same in its second tile, which covers less, finer
  vec4 uCamera;        // xyz: position in the scene; w: seconds
  vec4 uSunDirection;  // xyz: towards the sun; w: 0 by day, 1 at night
  vec4 uSunColor;
  vec4 uAmbientAbove;
  vec4 uAmbientBelow;
  vec4 uHorizon;
  vec4 uZenith;
  vec4 uSunHalo;
  vec4 uHaze;    // x: 1 / its depth; y: -start / its depth
  vec4 uShadow;  // x: distance at which shadows end; y: size of a texel, metres; z: of the second tile, 0 if none
  vec4 uSea;     // rgb: deep water, lit; w: height of the surface
  vec4 uLens;    // x: near plane; y: far plane; z: the depth that is stored for the far plane
  vec4 uShadowTiles;  // x: 1 / the number of tiles; y: how far apart soft samples lie, in a tile's (u, v); 0 for one
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

vec3 SkyColor(vec3 direction) {
  float low = 1.0 - max(direction.y, 0.0);
  low *= low;
  float halo = max(dot(direction, uSunDirection.xyz), 0.0);
  halo *= halo;
  return mix(uZenith.rgb, uHorizon.rgb, low * low) + uSunHalo.rgb * (halo * halo);
}

// 0 nearby, small for most of the way, and 1 from the far plane on.
float Remoteness(float range) {
  float t = Saturate(range * uHaze.x + uHaze.y);
  float t2 = t * t;
  return t * 0.35 + t2 * t2 * (1.95 - 1.3 * t);
}

// Land and sea go on beyond the far plane, as the backdrop and the open sea, so the haze never quite hides them.
float GroundHaze(float range) { return Remoteness(range) * (0.58 + 0.3 * range / (range + 2500.0)); }

vec3 Hazed(vec3 color, vec3 position) {
  float square = dot(position, position);
  float inverse = inversesqrt(square);
  vec3 direction = position * inverse;
#ifdef GROUND
  float haze = GroundHaze(square * inverse);
#else
  // What stands against the sky must have faded into it by the far plane.
  float haze = Remoteness(square * inverse) * (0.6 + 0.4 * Saturate(direction.y * 40.0));
#endif
  return mix(color, SkyColor(direction), haze);
}

vec3 Ambient(vec3 normal) {
  // Walls in shade still differ by their heading, so that corners read.
  float side = 1.0 + 0.07 * normal.x - 0.03 * normal.z;
  return mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5) * side;
}

// 1 at night, unless an interior keeps the light of day.
float Darkness() { return uSunDirection.w * Saturate(2.0 - 3.0 * uAmbientAbove.g); }

// Street lamps are baked into the scenery alone. This stands in for them on people and vehicles.
vec3 NightFill(vec3 position, vec3 normal) {
  float facing = Saturate(0.55 + 0.25 * normal.y - 0.4 * dot(normal, normalize(position)));
  return vec3(0.5, 0.42, 0.27) * (facing * Darkness());
}

float Sunlit(vec3 normal) { return Saturate(dot(normal, uSunDirection.xyz) * 1.15 + 0.05); }
