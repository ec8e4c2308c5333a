// Matte surfaces, lit at their vertices. On an opaque one, 1 - vertex alpha is what shows at night: up to 0.6 the
// light of street lamps on it, and at 1 a source of light.

const vec3 kWindowLight = vec3(1.0, 0.84, 0.53);
const vec3 kLamplight = vec3(1.45, 1.08, 0.52);

uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform vec3 uEmission;

out vec3 vPosition;
out vec3 vColor;
#if defined(SHADOWS) || defined(LAMPS)
out vec3 vNormal;
out vec3 vAlbedo;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef BLENDED
out float vAlpha;
#endif

void main() {
  vec3 normal;
  Place(vPosition, normal);
  gl_Position = uViewProjection * vec4(vPosition, 1.0);

  vec3 albedo = aColor.rgb * uColor.rgb;
  vColor = uEmission;
#ifdef BLENDED
  vAlpha = aColor.a * uColor.a;
#else
  float glow = 1.0 - aColor.a;
  float source = Saturate((glow - 0.62) / 0.3) * uSunDirection.w;
  float lamplight = min(glow, 0.6) * Darkness() * (1.0 - source);
  // A dark pane is lit from within by a warm lamp; a lamp or a sign shines in its own colour.
  float brightest = max(albedo.r, max(albedo.g, albedo.b));
  float vivid = 1.0 - min(albedo.r, min(albedo.g, albedo.b)) / max(brightest, 0.01);
  float own = max(smoothstep(0.6, 0.75, brightest), smoothstep(0.7, 0.8, vivid));
  vColor += mix(kWindowLight, albedo / max(brightest, 0.01), own) * source + albedo * kLamplight * lamplight;
  albedo *= 1.0 - source;
#endif

  vColor += albedo * Ambient(normal);
#ifdef SKINNED
  vColor += albedo * NightFill(vPosition, normal);
#endif
#ifndef SHADOWS
  vColor += albedo * uSunColor.rgb * Sunlit(normal);
#endif
#if defined(SHADOWS) || defined(LAMPS)
  vNormal = normal;
  vAlbedo = albedo;
#endif
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}
