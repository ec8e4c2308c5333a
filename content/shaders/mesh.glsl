// Put before every vertex shader that draws a mesh.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

#ifdef SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[MAX_BONES * 3];  // three rows of each bone's matrix

void Place(out vec3 position, out vec3 normal) {
  mat3x4 rows = mat3x4(0.0);
  for (int i = 0; i < 4; ++i) {
    int first = int(aJoints[i]) * 3;
    rows += mat3x4(uBones[first], uBones[first + 1], uBones[first + 2]) * aWeights[i];
  }
  position = vec4(aPosition, 1.0) * rows;
  normal = normalize(vec4(aNormal, 0.0) * rows);
}
#else
void Place(out vec3 position, out vec3 normal) {
  position = (uModel * vec4(aPosition, 1.0)).xyz;
  normal = normalize(uNormalMatrix * aNormal);
}
#endif
