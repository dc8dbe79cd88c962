/*
 * Runs the parsed statements of shape files to make an assembly of nodes, parts and notes, or a
 * painted canvas. Reading keeps the statements and indexes shapes and textures by name; each build
 * then gets its own `Run`, in which `Placed` splits placement and style from a statement's
 * arguments, `Command` decides what its name stands for, and `Block` goes on into the statements
 * below it. `Context` passes the inherited state downwards by value, while the assembly and the
 * count of draws belong to the whole run. Reading fills the tables without a lock, so it has to be
 * over before several threads build; only the cache of painted textures has one.
 */
#include "tools/bake/kit/Workshop.h"

#include "tools/bake/core/Sources.h"
#include "tools/bake/kit/Commands.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <utility>

namespace Bake::Kit
{
namespace
{

// Folded into a matrix by `Placed` and then removed, so that no command has to know these keys.
const std::vector<std::string_view> kPlacementKeys = {"at", "turn", "scale", "mirror"};
/// Handed down to all that a statement makes.
const std::vector<std::string_view> kStyleKeys = {"colour", "opacity",   "texture", "twoSided", "glow",
                                                  "metal",  "gloss",     "detail",  "light",    "density",
                                                  "shadow", "tolerance", "standIn"};
// Counts nested calls of `Placed`, so loops and conditions add nothing, while a `use` counts
// twice: for itself and for the shape it names. The 65th level raises the error.
constexpr int kDeepestNesting = 64;
constexpr float kFineTolerance = 0.0005f;

bool Lists(const std::vector<std::string_view>& keys, std::string_view key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Style and placement are gone from the arguments by the time this is called, so whatever is left
// has to belong to the command. Without this check a misspelt key would silently leave its default
// in force.
void RefuseOtherKeys(const Arguments& arguments, const std::vector<std::string_view>& keys)
{
    for (const auto& entry : arguments.named)
        if (!Lists(keys, entry.first))
            throw Base::InvalidArgumentError(fmt::format("'{}' means nothing here", entry.first));
}

// The cube root of the change in volume, so an uneven scale is averaged: 1, 2 and 4 give a
// determinant of 8 and a scale of 2. Mirrored placements have a negative determinant, hence the
// absolute value. The lower bound matters because callers divide by the result, which a flattened
// placement would make zero.
float ScaleOf(const mat4& placement)
{
    return std::max(std::cbrt(std::abs(glm::determinant(placement))), 1e-6f);
}

/// Gives errors the place of the statement that caused them.
template <typename Action>
void At(const Statement& statement, Action action)
{
    try
    {
        action();
    }
    catch (const ScriptError&)
    {
        // Passed on unchanged, so that the innermost statement keeps the blame while the error
        // climbs through the blocks around it.
        throw;
    }
    catch (const Base::Error& error)
    {
        throw ScriptError(statement.where, error.what());
    }
}

} // namespace

/// One build of one shape.
class Workshop::Run
{
public:
    /// What a statement inherits from those around it.
    struct Context
    {
        mat4 placement{1};
        // An index into `assembly.nodes`, where 0 is the root that is there from the start.
        int node = 0;
        Arguments style{.named = {{"colour", vec3(1)}}};
        // Set while marks are painted and null while solids are built. It decides which commands
        // can be found and about which axis a plain `turn` goes.
        Canvas* canvas = nullptr;
        bool yUp = false; ///< Marks are placed in the x and y of their solid.
        int depth = 0;
        /// The calls of shapes that led here, innermost first, so that a fault is traced to the line that placed it.
        std::string calls;
    };

    Run(const Workshop& workshop, float tolerance) : _workshop(workshop), _tolerance(tolerance) {}

    Assembly assembly{.nodes = {Node{}}};

    void Start(const std::string& shape, const Values& values, Canvas* canvas)
    {
        assembly.nodes[0].name = shape;
        // Run as if a statement with the shape's name had been written, so the caller's values are
        // split into placement, style and parameters like those in a file. An `at` among them
        // moves the whole shape.
        Placed({.where = shape, .command = shape}, {.named = values}, NewScope(_workshop._constants),
               {.canvas = canvas});
    }

private:
    // The outer scope is kept by address and has to outlive the new one.
    Scope NewScope(const Scope& outer) { return {.outer = &outer, .draws = &_draws}; }

    void Block(const std::vector<Statement>& block, const Scope& outer, const Context& context)
    {
        Scope scope = NewScope(outer);
        // Lets expressions read the inherited colour. A `let colour=...` changes only this
        // variable, not the style from which solids take their colour.
        scope.variables["colour"] = context.style.Get("colour");
        bool skipped = false;
        for (const Statement& statement : block)
            At(statement, [&] { Step(statement, scope, context, skipped); });
    }

    void Step(const Statement& statement, Scope& scope, const Context& context, bool& skipped)
    {
        // Each name is stored before the next is evaluated, so a later one may use an earlier one.
        // They stay set for the rest of the block.
        if (statement.command == "let")
            for (const auto& [name, expression] : statement.named)
                scope.variables[name] = expression.Evaluate(scope);
        else if (statement.command == "for")
            Loop(statement, scope, context);
        else if (statement.command == "if" || statement.command == "else")
        {
            // An `else` runs if the last `if` of the same block did not. After `if 0` the flag is
            // true, so the `else` runs and clears it again.
            const bool runs = statement.command == "if" ? statement.Evaluate(scope)[0].IsTrue() : skipped;
            skipped = statement.command == "if" && !runs;
            if (runs)
                Block(statement.block, scope, context);
        }
        else if (statement.command == "warp" || statement.command == "dye")
            Reshape(statement, scope, context);
        else
            Placed(statement, statement.Evaluate(scope), scope, context);
    }

    /// Several lists are gone through side by side, for as long as the first lasts.
    void Loop(const Statement& statement, const Scope& outer, const Context& context)
    {
        if (statement.named.empty())
            throw Base::ArgumentMissingError("expected name=list");
        // Evaluated once and in the outer scope, so one list cannot depend on the current item of
        // another.
        const Arguments lists = statement.Evaluate(outer);
        // The count comes from the list written first, which has to be looked up by name because
        // the evaluated arguments are sorted by name.
        for (size_t i = 0; i < lists.Get(statement.named[0].first).Items().size(); ++i)
        {
            Scope scope = NewScope(outer);
            // A shorter list starts over: beside `1..3`, the list `(5,6)` gives 5, 6 and 5. An
            // empty list leaves its name unset.
            for (const auto& [name, list] : lists.named)
                if (const std::vector<Value> items = list.Items(); !items.empty())
                    scope.variables[name] = items[i % items.size()];
            Block(statement.block, scope, context);
        }
    }

    /// Moves or colours the corners of what the block makes, by an expression in x, y and z.
    void Reshape(const Statement& statement, const Scope& outer, const Context& context)
    {
        if (statement.plain.size() != 1 || statement.named.size() > 1 ||
            (!statement.named.empty() && statement.named[0].first != "step"))
            throw Base::InvalidArgumentError("expected one expression in x, y and z, and perhaps step=length");
        // Parts are only ever appended, so those from this index on are what the block makes,
        // however deeply nested.
        const size_t first = assembly.parts.size();
        Block(statement.block, outer, context);

        Scope scope = NewScope(outer);
        const auto evaluate = [&](vec3 p) {
            // Only x, y and z are replaced for each corner; other names are still found through
            // the outer scope.
            scope.variables = {{"x", p.x}, {"y", p.y}, {"z", p.z}};
            return statement.plain[0].Evaluate(scope).Vec3();
        };
        for (size_t i = first; i < assembly.parts.size(); ++i)
        {
            Mesh& mesh = assembly.parts[i].mesh;
            // Solids arrive with their placement applied. It is undone here so that the expression
            // sees the coordinates of the block, and applied again below: a box with `at=2,0,0`
            // directly in the block lies around x = 2, wherever the block itself is placed.
            Transform(mesh, glm::inverse(context.placement));
            // Without `step` only the existing corners are touched. The step cannot go below ten
            // times the tolerance in the block's own units, so that coarse builds stay cheap: a
            // tolerance of 0.001 at scale 2 allows no less than 0.005.
            if (!statement.named.empty())
                Subdivide(mesh, std::max(statement.named[0].second.Evaluate(outer).Number(),
                                         _tolerance * 10 / ScaleOf(context.placement)));
            // A `warp` may bend faces, so the part no longer counts as flat. A `dye` replaces the
            // colour of each corner but keeps its opacity.
            if (statement.command == "warp")
            {
                Deform(mesh, evaluate);
                assembly.parts[i].flat = false;
            }
            else
                for (Triangle& triangle : mesh)
                    for (Corner& corner : triangle)
                        corner.colour = vec4(ToLinear(evaluate(corner.position)), corner.colour.a);
            Transform(mesh, context.placement);
        }
    }

    /// Takes the placement and style out of `arguments`, and runs the statement with them, twice if mirrored.
    void Placed(const Statement& statement, Arguments arguments, const Scope& scope, Context context)
    {
        // `context` is a copy, so the depth, style and placement set below reach what this
        // statement makes, but not the statements after it.
        if (++context.depth > kDeepestNesting)
            throw Base::UsageError("shapes nest too deeply; does one use itself?");
        const Value turn = arguments.Get("turn");
        const vec3 axis = context.canvas ? vec3(0, 0, 1) : vec3(0, 1, 0);
        const Value scale = arguments.Get("scale", 1.0f);
        // A single number turns about z on a canvas and about y otherwise, and a list gives all
        // three turns. A scale of two numbers leaves z alone.
        const mat4 own = Placement(PointOf(arguments.Get("at")), turn.IsList() ? turn.Vec3() : axis * turn.Number(),
                                   scale.Items().size() == 2 ? vec3(scale.Vec2(), 1) : scale.Vec3());
        std::vector<mat4> placements{own};
        // Each letter doubles the placements, so `XY` gives four. The flip is applied after the
        // statement's own placement and therefore mirrors about the origin of what surrounds it:
        // `at=2,0,0 mirror=X` puts copies at 2 and -2.
        for (const char letter : arguments.Text("mirror"))
        {
            if (letter < 'X' || letter > 'Z')
                throw Base::InvalidArgumentError("mirror takes the letters X, Y and Z");
            vec3 flip(1);
            flip[letter - 'X'] = -1;
            // The count is taken beforehand because the list grows inside the loop.
            for (size_t i = 0, count = placements.size(); i < count; ++i)
                placements.push_back(Placement(vec3(0), vec3(0), flip) * placements[i]);
        }

        // An inherited colour does not carry over to a texture. This has to come before the style
        // is taken over below, so that a `colour` in the same statement still counts.
        if (arguments.Has("texture"))
            context.style.named["colour"] = vec3(1);
        // The test also does the work of copying: style goes into the context as it is dropped
        // from the arguments, and what remains is for the command itself.
        std::erase_if(arguments.named, [&](const auto& entry) {
            if (Lists(kStyleKeys, entry.first))
                context.style.named[entry.first] = entry.second;
            return Lists(kStyleKeys, entry.first) || Lists(kPlacementKeys, entry.first);
        });
        // With `detail=0.01` a statement is left out of builds coarser than 0.01, and with
        // `standIn=0.01` out of those at 0.01 or finer, so of such a pair exactly one is made. The
        // fallbacks make both comparisons false.
        if (_tolerance > context.style.Number("detail", INFINITY) || _tolerance <= context.style.Number("standIn", -1))
            return;

        // Kept aside because the loop overwrites the context's placement; otherwise the second
        // copy would be placed relative to the first.
        const mat4 outer = context.placement;
        for (const mat4& placement : placements)
        {
            context.placement = outer * placement;
            Command(statement, arguments, scope, context);
        }
    }

    // The order decides who wins when names clash: a shape from a file hides a mark or solid of
    // the same name, and the caller's note commands come last. `use` goes back through `Placed`
    // with the name in its first value; its own placement and style are in the context by then and
    // are not applied twice.
    void Command(const Statement& statement, const Arguments& arguments, const Scope& scope, const Context& context)
    {
        const std::string& command = statement.command;
        if (command == "group")
        {
            RefuseOtherKeys(arguments, {});
            Block(statement.block, scope, context);
        }
        else if (command == "use")
            Placed({.where = statement.where, .command = arguments[0].Text()}, {.named = arguments.named}, scope,
                   context);
        else if (command == "node" || command == "marker")
            AddNode(statement, arguments, scope, context);
        else if (const auto shape = _workshop._shapes.find(command); shape != _workshop._shapes.end())
            Call(*shape->second, arguments, Within(statement, context));
        else if (const PaintCommand* mark = FindPaintCommand(command); mark && context.canvas)
            Mark(*mark, arguments, context);
        else if (const SolidCommand* solid = FindSolidCommand(command); solid && !context.canvas)
            AddSolid(*solid, statement, arguments, scope, context);
        else if (_workshop._noteCommands.contains(command))
            assembly.notes.push_back(
                {command, arguments, context.style, context.node, context.placement, statement.where + context.calls});
        else
            throw Base::MissingItemError(
                fmt::format("there is no {} '{}'", context.canvas ? "mark" : "shape", command));
    }

    /// The shape that a build starts with was called by name, not from a line.
    static Context Within(const Statement& call, Context context)
    {
        if (context.depth > 1)
            context.calls = fmt::format(", in {} at {}{}", call.command, call.where, context.calls);
        return context;
    }

    void Call(const Statement& shape, const Arguments& arguments, const Context& context)
    {
        // Built on the constants and not on the caller's scope, so a shape sees its parameters,
        // the constants and the inherited colour, but none of the caller's variables.
        Scope scope = NewScope(_workshop._constants);
        scope.variables["colour"] = context.style.Get("colour");
        if (arguments.plain.size() > shape.named.size())
            throw Base::InvalidArgumentError("too many values");
        std::vector<std::string_view> parameters;
        for (const auto& [name, standard] : shape.named)
        {
            // The number of parameters settled so far is the index of the current one. Plain
            // values come first, then named ones, then the default, which may use earlier
            // parameters: `Leg 2` with the default `name="Leg{length}"` gets the name "Leg2".
            if (parameters.size() < arguments.plain.size())
                scope.variables[name] = arguments[parameters.size()];
            else
                scope.variables[name] = arguments.Has(name) ? arguments.Get(name) : standard.Evaluate(scope);
            parameters.push_back(name);
        }
        RefuseOtherKeys(arguments, parameters);
        Block(shape.block, scope, context);
    }

    void AddNode(const Statement& statement, const Arguments& arguments, const Scope& scope, Context context)
    {
        // The parent is already in the list, so a node comes after its parent and the parent's
        // world matrix is ready to use.
        assembly.nodes.push_back({arguments[0].Text(), context.node, context.placement,
                                  assembly.nodes[context.node].world * context.placement, arguments,
                                  statement.where + context.calls});
        context.node = static_cast<int>(assembly.nodes.size()) - 1;
        // What the block makes is measured from the new node, whose world matrix now holds the way
        // there.
        context.placement = mat4(1);
        Block(statement.block, scope, context);
    }

    static void Mark(const PaintCommand& mark, const Arguments& arguments, const Context& context)
    {
        RefuseOtherKeys(arguments, mark.keys);
        const Value colour = context.style.Get("colour");
        mark.paint(*context.canvas, arguments,
                   {colour.Vec3(), arguments.Get("fade", colour).Vec3(), context.style.Number("opacity", 1),
                    arguments.Number("line"), context.placement, context.yUp});
    }

    void AddSolid(const SolidCommand& solid, const Statement& statement, Arguments arguments, const Scope& scope,
                  const Context& context)
    {
        vec2 pixels = arguments.Get("pixels", 128.0f).Vec2();
        const float resolution = arguments.Number("resolution");
        const bool plainBack = arguments.Get("plainBack").IsTrue();
        // These keys concern the picture and not the solid, so they have to go before the solid's
        // own keys are checked.
        for (const char* key : {"pixels", "resolution", "plainBack"})
            arguments.named.erase(key);
        RefuseOtherKeys(arguments, solid.keys);

        // A `tolerance` in the style can only make a solid coarser than the build asks for.
        const float tolerance = std::max(_tolerance, context.style.Number("tolerance"));
        // Solids are made in their own units and scaled afterwards, so the error allowed is
        // divided by the scale: 0.001 at scale 10 becomes 0.0001.
        const float scale = ScaleOf(context.placement);
        Part part{.mesh = solid.make(arguments, tolerance / scale),
                  .node = context.node,
                  .flat = solid.flat,
                  .style = context.style};
        mat4 toPixels(1);
        if (resolution > 0)
        {
            // Measured on one fine copy, so that all levels of detail get the same picture and can share it.
            const Bounds bounds = BoundsOf(solid.make(arguments, kFineTolerance / scale));
            MapFromFront(part.mesh, bounds);
            pixels = glm::ceil(vec2(bounds.Size()) * resolution);
            // Moves the corner with the least x and greatest y to the origin, then scales to
            // pixels with y turned over. For a solid from -1 to 1 at resolution 100, (-1, 1)
            // becomes (0, 0) and (1, -1) becomes (200, 200).
            toPixels = Placement(vec3(0), vec3(0), vec3(pixels / vec2(bounds.Size()) * vec2(1, -1), 1)) *
                       Placement({-bounds.min.x, -bounds.max.y, 0});
        }
        // Done before the solid is placed, while z is still its own. Faces towards +z then show
        // only the first column of the picture.
        for (Triangle& triangle : part.mesh)
            if (plainBack && FaceNormal(triangle).z > 0)
                for (Corner& corner : triangle)
                    corner.uv.x = 0;
        Transform(part.mesh, context.placement);

        vec3 colour = context.style.Get("colour").Vec3();
        // A block of marks takes precedence over a texture. The marks start with the colour that
        // the solid would have had.
        if (!statement.block.empty())
        {
            // The picture holds the colours, so the solid itself is white.
            part.picture = Painting(statement.block, pixels, scope, std::exchange(colour, vec3(1)), toPixels);
        }
        else if (const std::string texture = context.style.Text("texture", "None"); texture != "None")
            ApplyTexture(part, texture);
        const vec4 linear(ToLinear(colour), context.style.Number("opacity", 1));
        for (Triangle& triangle : part.mesh)
            for (Corner& corner : triangle)
                corner.colour = linear;
        assembly.parts.push_back(std::move(part));
    }

    Picture Painting(const std::vector<Statement>& marks, vec2 pixels, const Scope& scope, vec3 colour,
                     const mat4& toPixels = mat4(1))
    {
        Canvas canvas(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        // Only the colour is handed to the marks. Were the whole style passed on, the solid's
        // opacity would count in the picture and again in its corners.
        Block(marks, scope,
              {.placement = toPixels,
               .style = {.named = {{"colour", colour}}},
               .canvas = &canvas,
               .yUp = toPixels[1].y < 0});
        return std::make_shared<const Engine::Pixels>(canvas.Finish());
    }

    void ApplyTexture(Part& part, const std::string& name)
    {
        const auto found = _workshop._textures.find(name);
        if (found == _workshop._textures.end())
            throw Base::MissingItemError(fmt::format("there is no texture '{}'", name));
        const Arguments texture = found->second->Evaluate(NewScope(_workshop._constants));

        // Held while painting, so that a texture is painted once however many threads want it. The
        // mutex is not recursive, but painting cannot come back here: solids are not made while
        // there is a canvas.
        const std::lock_guard lock(_workshop._paintedMutex);
        Picture& picture = _workshop._painted[name];
        // A run of its own starts its count of draws at 0, not at that of whichever build asks
        // first. If painting throws, the entry stays empty and the next build tries again.
        if (!picture)
            picture = Run(_workshop, _tolerance)
                          .Painting(found->second->block, texture.Get("pixels", 256.0f).Vec2(), _workshop._constants,
                                    vec3(1));
        part.picture = picture;
        part.repeats = true;
        // Projected once the solid has its placement, so a `scale` there does not stretch the
        // tiles.
        ProjectTexture(part.mesh, texture.Get("tile", 1.0f).Vec2());
    }

    const Workshop& _workshop;
    float _tolerance;
    int _draws = 0;
};

Workshop::Workshop(std::set<std::string, std::less<>> noteCommands) : _noteCommands(std::move(noteCommands)) {}

void Workshop::Read(std::string_view text, const std::string& file)
{
    int draws = 0;
    const Scope scope{.outer = &_constants, .draws = &draws};
    for (Statement& parsed : ParseScript(text, file))
    {
        // The tables keep pointers to these statements. A deque leaves its elements where they are
        // when it grows at the end; a vector would not.
        const Statement& statement = _definitions.emplace_back(std::move(parsed));
        At(statement, [&] {
            // Evaluated at once, so a constant can only use those read before it. The bodies of
            // shapes run later and see them all.
            if (statement.command == "let")
                for (const auto& [name, expression] : statement.named)
                    _constants.variables[name] = expression.Evaluate(scope);
            else if (_noteCommands.contains(statement.command))
                _notes.push_back({statement.command, statement.Evaluate(scope), {}, 0, mat4(1), statement.where});
            else if ((statement.command == "shape" || statement.command == "texture") && statement.plain.size() == 1)
            {
                const std::string name = statement.plain[0].Evaluate(scope).Text();
                const auto added = (statement.command == "shape" ? _shapes : _textures).emplace(name, &statement);
                if (!added.second)
                    throw Base::UsageError(fmt::format("'{}' is defined at {} too", name, added.first->second->where));
            }
            else
                throw Base::UsageError("expected 'let', 'shape Name' or 'texture Name'");
        });
    }
}

void Workshop::ReadSources(const std::vector<std::string>& sources)
{
    // Listed one source at a time to keep the caller's order, which matters because constants have
    // to be read before others use them.
    for (const std::string& source : sources)
        for (const std::string& file : ListSources({source}))
            if (file.ends_with(".shape"))
                Read(ReadSource(file), file);
}

Assembly Workshop::Build(const std::string& shape, const BuildOptions& options) const
{
    Run run(*this, options.tolerance);
    run.Start(shape, options.values, nullptr);
    // A member of a local variable is not moved by itself on return; without this the whole
    // assembly would be copied.
    return std::move(run.assembly);
}

Engine::Pixels Workshop::Paint(const std::string& shape, int width, int height, const Values& values) const
{
    Canvas canvas(width, height);
    // At tolerance 0, marks limited by a positive `detail` are all painted, and those with a
    // positive `standIn` are left out.
    Run(*this, 0).Start(shape, values, &canvas);
    return canvas.Finish();
}

} // namespace Bake::Kit
