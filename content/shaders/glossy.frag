// Paint and, when blended, glass: a clear coat that mirrors the sky and a picture of the surroundings.

in vec3 vPosition;
in vec3 vNormal;
in vec3 vAlbedo;

uniform vec4 uColor;
uniform vec4 uParameters;  // x: shininess; y: 1 for matte
uniform vec3 uSheen;       // the colour that chameleon paint turns to at a slant; black for none
uniform vec3 uEmission;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif

out vec4 oColor;

vec3 Surroundings(vec3 ray) {
  vec3 daylight = uAmbientAbove.rgb + uSunColor.rgb * 0.6;
  vec3 color = mix(daylight * 0.22, SkyColor(ray) * 1.1, Saturate(ray.y * 14.0 + 0.5));
#ifdef TEXTURED
  vec4 skyline = textureLod(uTexture, vec2(ray.x * 0.5 + ray.z * 0.25, 0.5 - ray.y * 0.49), 0.0);
  color = color * (1.0 - skyline.a) + skyline.rgb * daylight;
#endif
  return color;
}

void main() {
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 view = normalize(vPosition);
  vec3 ray = reflect(view, normal);
  float slant = 1.0 - Saturate(-dot(view, normal));
  float gloss = 1.0 - uParameters.y;
  float sun = SunVisibility(vPosition, normal);

  float turn = max(uSheen.r, max(uSheen.g, uSheen.b)) * smoothstep(0.1, 0.75, slant);
  vec3 albedo = vAlbedo * (1.0 - turn) + uSheen * smoothstep(0.1, 0.75, slant);
  vec3 light = Ambient(normal) + uSunColor.rgb * (Sunlit(normal) * sun) + LampLight(vPosition, normal);
  vec3 color = albedo * (light + NightFill(vPosition, normal)) + uEmission;

  float sharpness = mix(6.0, 14.0 + 110.0 * uParameters.x, gloss);
  float spark = pow(max(dot(ray, uSunDirection.xyz), 0.0001), sharpness) * mix(0.14, 1.2, gloss) * sun;
  float fresnel = slant * slant * slant;
#ifdef BLENDED
  float mirror = 0.16 + 0.5 * fresnel;
  float alpha = mix(uColor.a, 1.0, mirror);
  color = (color * uColor.a * (1.0 - mirror) + Surroundings(ray) * mirror + uSunColor.rgb * spark) / alpha;
  oColor = vec4(Hazed(color, vPosition) * alpha, alpha);
#else
  color = mix(color, Surroundings(ray), (0.07 + 0.42 * fresnel) * gloss) + uSunColor.rgb * spark;
  oColor = vec4(Veiled(color, vPosition), 1.0);
#endif
}
