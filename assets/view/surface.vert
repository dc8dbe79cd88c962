// The one vertex shader. view/scene/Resources.cpp keeps, of each #if block, what a material's variant needs.
#if SHADE
VARYING vec4 shade;
#endif
#if ALBEDO
VARYING vec2 albedoPoint;
#endif
#if LIGHT_MAP
VARYING vec2 lightPoint;
#endif
#if LIT
VARYING vec3 facing;
VARYING vec3 toEye;
#endif

#if SRGB_LIGHT
// As in surface.frag.
vec3 ToSrgb(vec3 c)
{
    vec3 root2 = sqrt(c);
    vec3 root4 = sqrt(root2);
    vec3 curve = 0.6620027 * root2 + 0.6841221 * root4 - 0.3235836 * sqrt(root4) - 0.0225411 * c;
    return mix(12.92 * c, curve, step(0.0031308, c));
}
#endif

void MAIN()
{
#if SHADE
#if COLOURED
    shade = COLOR * tint;
#else
    shade = tint;
#endif
#endif
#if INSTANCED
    mat4 place = INSTANCE_MODEL_MATRIX;
    shade *= INSTANCE_COLOR;
#else
    mat4 place = MODEL_MATRIX;
#endif
#if SRGB_LIGHT
    // The light of a corner, in sRGB, for the fragments to multiply by their stored colours.
    shade.rgb = ToSrgb(max(shade.rgb * lightScale, 0.0));
#endif
    vec4 point = place * vec4(VERTEX, 1.0);
#if ALBEDO
    albedoPoint = UV0;
#endif
#if LIGHT_MAP
    lightPoint = UV1;
#endif
#if LIT
    facing = mat3(place) * NORMAL;
    toEye = CAMERA_POSITION - point.xyz;
#endif
    POSITION = VIEWPROJECTION_MATRIX * point;
    // Squeezed against the near plane, a thing is in front of all else and still hides its own back.
    POSITION.z = mix(POSITION.z, -POSITION.w, 0.98 * inFront);
}
