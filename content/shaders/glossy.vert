uniform vec4 uColor;

out vec3 vPosition;
out vec3 vNormal;
out vec3 vAlbedo;

void main() {
  Place(vPosition, vNormal);
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
  vAlbedo = aColor.rgb * uColor.rgb;
}
