// The one fragment shader. It lights in linear colour and writes premultiplied sRGB.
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

// There is no anisotropic filter, so floors and walls would blur without a lean towards the larger mipmap.
const float kSharpen = -0.5;

// Both curves are fits within a step of 255, and much cheaper than pow on a software renderer.
vec3 FromSrgb(vec3 c)
{
    return c * (0.049 + c * (0.464 + c * (0.66 - 0.173 * c)));
}

vec3 ToSrgb(vec3 c)
{
    vec3 root2 = sqrt(c);
    vec3 root4 = sqrt(root2);
    vec3 curve = 0.6620027 * root2 + 0.6841221 * root4 - 0.3235836 * sqrt(root4) - 0.0225411 * c;
    return mix(12.92 * c, curve, step(0.0031308, c));
}

// Leaves dark and middle tones alone, and bends the bright ones so that they never clip.
vec3 RollOff(vec3 c)
{
#if SRGB_LIGHT
    // Where the knee of the linear curve lies in sRGB.
    const float kKnee = 0.854;
#else
    const float kKnee = 0.7;
#endif
    vec3 over = max(c - kKnee, 0.0);
    return min(c, kKnee) + (1.0 - kKnee) * over / (over + 1.0 - kKnee);
}

void MAIN()
{
#if FEED
    // A canvas or a camera's picture is premultiplied sRGB already.
    FRAGCOLOR = texture(albedo, albedoPoint, kSharpen) * shade.a;
#else
#if SRGB_LIGHT
    // Baked light and stored colours multiply as they are, in sRGB: the curve is nearly a power, so that this is close
    // to lighting in linear colour, at a fraction of the cost.
    vec4 base = shade;
#if ALBEDO
    base *= texture(albedo, albedoPoint, kSharpen);
#endif
#if CUTOUT
    if (base.a < cutoff)
        discard;
#endif
    float alpha = mix(1.0, base.a, blends) * fade;
    vec3 light = base.rgb;
#if LIGHT_MAP
    light *= texture(lightMap, lightPoint).rgb;
#endif
#if ROLL_OFF
    light = RollOff(light);
#endif
    FRAGCOLOR = vec4(clamp(mix(light, highlight.rgb, 0.4 * highlight.a), 0.0, 1.0) * alpha, alpha);
#else
#if SHADE
    vec4 base = shade;
#else
    vec4 base = tint;
#endif
#if ALBEDO
    vec4 texel = texture(albedo, albedoPoint, kSharpen);
    base *= vec4(FromSrgb(texel.rgb), texel.a);
#endif
#if CUTOUT
    if (base.a < cutoff)
        discard;
#endif
    float alpha = mix(1.0, base.a, blends) * fade;
    float marked = 0.4 * highlight.a;
    vec3 light = base.rgb * lightScale;
#if LIGHT_MAP
    light *= FromSrgb(texture(lightMap, lightPoint).rgb);
#endif
#if LIT
    vec3 v = normalize(toEye);
    vec3 n = normalize(gl_FrontFacing ? facing : -facing);
    float toView = clamp(dot(n, v), 0.0, 1.0);
    float toKey = dot(n, keyDirection);
    float edge = (1.0 - toView) * (1.0 - toView);

    // Some of the surrounding light comes from the viewer, so that a face keeps its form in the shade.
    vec3 around = mix(groundLight, skyLight, 0.5 + 0.5 * n.y) * (0.72 + 0.38 * toView);
    // Against the light, as in the doorway, an expression must still be readable.
    around += keyLight * (0.4 * toView * clamp(0.4 - dot(v, keyDirection), 0.0, 1.0));
    light = base.rgb * (1.0 - 0.7 * metal) * (around + keyLight * max((toKey + wrap) / (1.0 + wrap), 0.0));

    vec3 mirror = mix(vec3(0.04), base.rgb, metal);
    vec3 mirrored = mix(groundLight, skyLight + 0.5 * keyLight, smoothstep(-0.2, 0.3, 2.0 * toView * n.y - v.y));
    // The second lobe is a lamp just above the viewer: the glint that makes eyes look alive.
    vec2 lobes = vec2(dot(n, normalize(keyDirection + v)), dot(n, normalize(v + vec3(0.0, 0.3, 0.0))));
    lobes = pow(max(lobes, 0.0001), vec2(shine)) * (shine + 8.0) / 8.0;
    vec3 gleam = mirror * (keyLight * lobes.x * max(toKey, 0.0) + skyLight * lobes.y * 0.3 * gloss * gloss)
               + mirrored * (mirror + 0.6 * edge * edge * gloss) * gloss;
    // Glass hides what is behind it where it gleams.
    float covered = min(1.0, alpha + gleam.g * gloss * fade * min(1.0, 20.0 * base.a));
    light += gleam * mix(1.0, 1.0 / max(covered, 0.05), blends * gloss * gloss);
    alpha = covered;
    marked = highlight.a * (0.22 + 0.78 * edge);
#endif
    light += glow;
#if ROLL_OFF
    light = RollOff(light);
#endif
    FRAGCOLOR = vec4(ToSrgb(clamp(mix(light, highlight.rgb, marked), 0.0, 1.0)) * alpha, alpha);
#endif
#endif
}
