/*
 * Turns JSON nodes into objects in two phases. Build walks a node and its children, creates the
 * objects and components straight away, and puts each field value in a queue. Finish then writes
 * the queued values in order, checks the paths and bindings they hold, and runs the creation hooks
 * on the built roots. The phases share the queue and the list of built roots, which Finish empties
 * at its end, while placeholders and the unresolved count go on growing over the builder's life. A
 * label for log lines and a scope for paths travel down the recursion beside each node.
 */
#include "engine/assets/ObjectBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Every level counts, whether a child entry or a template reference: a cycle of templates must not
// recurse forever, and neither may a damaged file nesting children thousands deep.
constexpr int kMaxDepth = 64;
}  // namespace

bool ReadVector3(const nlohmann::json& j, glm::vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j) {
    if (!v.is_number()) return false;
  }
  // Integers pass the number test too, so [1, 2, 3] is read as 1.0, 2.0, 3.0.
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

ObjectBuilder::ObjectBuilder(World& world, std::string source, TemplateSource templates)
    : world_(world), source_(std::move(source)), templates_(std::move(templates)) {}

// Null means nothing was created for the node, since BuildNode gives up before it makes an object.
// Such a node is left out of built_, so Finish runs no creation hooks for it.
Object* ObjectBuilder::Build(const nlohmann::json& node, Object* parent, bool isTemplate) {
  Object* built = BuildNode(node, parent, 0, source_, nullptr, isTemplate);
  if (built) built_.push_back(built);
  return built;
}

// Handles both shapes of node: a template instance, built by recursing into the template and then
// overridden, and a plain object. `where` is the source named in log lines, and `scope` is the
// object that relative paths in queued fields start from.
Object* ObjectBuilder::BuildNode(const nlohmann::json& node, Object* parent, int depth,
                                 const std::string& where, Object* scope, bool startsScope) {
  if (!node.is_object()) {
    LogError("{}: an object entry is not a JSON object; skipped", where);
    return nullptr;
  }
  // The top node has depth 0, so depth 64 still builds and 65 is refused. Following a template
  // reference adds one, and so does stepping into a child, so a template whose child instances the
  // template again uses two levels per round.
  if (depth > kMaxDepth) {
    LogError("{}: objects nest deeper than {} levels (a template cycle?); skipped", where,
             kMaxDepth);
    return nullptr;
  }
  Object* object = nullptr;
  if (auto it = node.find("template"); it != node.end()) {
    if (!it->is_string()) {
      LogError("{}: \"template\" must be a template name; skipped", where);
      return nullptr;
    }
    const std::string name = it->get<std::string>();
    if (std::find(unbuilt_.begin(), unbuilt_.end(), name) != unbuilt_.end()) {
      // Neither read nor built: its fields and children stay unread with it.
      object = &world_.CreateObject(name, parent);
      ApplyNodeHeader(node, *object, where);
      // Comes after the header, so that "active": true in the instance's entry cannot switch the
      // placeholder back on.
      object->SetActive(false);
      placeholders_.push_back(object);
      return object;
    }
    // A builder given an empty lookup function treats each reference as an unknown template
    // instead of calling it.
    const nlohmann::json* source = templates_ ? templates_(name) : nullptr;
    if (!source) {
      LogError("{}: no template \"{}\"; skipped", where, name);
      return nullptr;
    }
    // The template's root takes the instance's place under the same parent, and log lines from
    // inside it name the template. The caller's scope is not passed in, but it still serves the
    // overrides and extra children written beside the reference.
    object = BuildNode(*source, parent, depth + 1, "template \"" + name + "\"", nullptr, true);
    if (!object) return nullptr;
    // Runs after the template's own header, so members given by the instance win and the ones it
    // leaves out keep the template's values.
    ApplyNodeHeader(node, *object, where);
    if (auto fields = node.find("fields"); fields != node.end()) {
      if (!fields->is_object()) {
        LogError("{}: \"fields\" must map component types to field values", where);
      } else {
        for (const auto& [type, values] : fields->items()) {
          Component* target = object->GetComponentByName(type);
          if (!target) {
            LogError("{}: the instance has no component \"{}\" to override", where, type);
            continue;
          }
          // The template's own values are already in the queue and Finish applies them in order,
          // so the override is written last. With a template value of 2 and an override of 5, the
          // field is read as 2 and then as 5.
          QueueFields(values, *target, where, scope);
        }
      }
    }
  } else {
    // A missing or non-string name leaves "Object". The header step below logs the non-string
    // case.
    std::string name = "Object";
    if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
    object = &world_.CreateObject(name, parent);
    // Must precede the components and children, which are both handed this scope for the paths in
    // their fields.
    if (startsScope) scope = object;
    ApplyNodeHeader(node, *object, where);
    if (auto list = node.find("components"); list != node.end()) {
      AddComponents(*list, *object, where, scope);
    }
  }
  // For an instance these children are added after the ones its template built, and they keep the
  // instance's own label and scope.
  if (auto list = node.find("children"); list != node.end()) {
    AddChildren(*list, *object, depth, where, scope);
  }
  return object;
}

// Treats each member on its own: a malformed one is logged and the object keeps what it had, which
// for an instance is the template's value. The name goes first so that later messages show the new
// one.
void ObjectBuilder::ApplyNodeHeader(const nlohmann::json& node, Object& object,
                                    const std::string& where) {
  if (auto n = node.find("name"); n != node.end()) {
    if (n->is_string())
      object.SetName(n->get<std::string>());
    else
      LogError("{}: \"name\" must be a string", where);
  }
  if (auto t = node.find("tag"); t != node.end()) {
    if (t->is_string())
      object.SetTag(t->get<std::string>());
    else
      LogError("{}: \"tag\" of \"{}\" must be a string", where, object.name());
  }
  if (auto a = node.find("active"); a != node.end()) {
    if (a->is_boolean())
      object.SetActive(a->get<bool>());
    else
      LogError("{}: \"active\" of \"{}\" must be a bool", where, object.name());
  }
  glm::vec3 v;
  if (auto p = node.find("position"); p != node.end()) {
    if (ReadVector3(*p, v))
      object.SetLocalPosition(v);
    else
      LogError("{}: \"position\" of \"{}\" must be three numbers", where, object.name());
  }
  if (auto r = node.find("rotation"); r != node.end()) {
    if (ReadVector3(*r, v))
      object.SetLocalEulerAngles(v);
    else
      LogError("{}: \"rotation\" of \"{}\" must be three angles", where, object.name());
  }
  if (auto s = node.find("scale"); s != node.end()) {
    if (ReadVector3(*s, v))
      object.SetLocalScale(v);
    else
      LogError("{}: \"scale\" of \"{}\" must be three numbers", where, object.name());
  }
}

void ObjectBuilder::AddComponents(const nlohmann::json& list, Object& object,
                                  const std::string& where, Object* scope) {
  if (!list.is_array()) {
    LogError("{}: \"components\" of \"{}\" must be a list", where, object.name());
    return;
  }
  for (const auto& entry : list) {
    const auto type = entry.is_object() ? entry.find("type") : entry.end();
    // The object test has to come first: `type` may be dereferenced only once the entry is known
    // to be an object that has the member.
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
      LogError("{}: a component of \"{}\" has no \"type\"; skipped", where, object.name());
      continue;
    }
    const std::string typeName = type->get<std::string>();
    const ComponentInfo* info = ComponentRegistry::Instance().Find(typeName);
    if (!info) {
      LogError("{}: unknown component \"{}\" on \"{}\"; skipped", where, typeName, object.name());
      continue;
    }
    // The component exists from here on, so fields can be queued against its address. Its creation
    // hook waits for Finish, when the values are in.
    Component* component = object.AddComponentDeferred(*info);
    if (auto fields = entry.find("fields"); fields != entry.end())
      QueueFields(*fields, *component, where, scope);
  }
}

// Checks field names now and leaves the values to Finish, because a path may name an object that
// is not built yet. An unknown name costs one log line and the remaining fields are still queued.
void ObjectBuilder::QueueFields(const nlohmann::json& fields, Component& component,
                                const std::string& where, Object* scope) {
  if (!fields.is_object()) {
    LogError("{}: fields of {} must be a JSON object", where, component.typeName());
    return;
  }
  for (const auto& [name, value] : fields.items()) {
    const FieldInfo* field = component.info().Field(name);
    if (!field) {
      LogError("{}: {} has no field \"{}\"", where, component.typeName(), name);
      continue;
    }
    // The JSON value is copied into the queue, so the source document need not outlive Build.
    pending_.push_back({&component, field, value, where, scope});
  }
}

void ObjectBuilder::AddChildren(const nlohmann::json& list, Object& object, int depth,
                                const std::string& where, Object* scope) {
  if (!list.is_array()) {
    LogError("{}: \"children\" of \"{}\" must be a list", where, object.name());
    return;
  }
  // Children are built in list order, and one that is refused does not stop its siblings.
  for (const auto& child : list) BuildNode(child, &object, depth + 1, where, scope, false);
}

// Expects the path without its leading slash. "UI Root/UI_Battle" looks for a root named "UI Root"
// and then for "UI_Battle" below it. If several roots share the name, a later one is tried when an
// earlier one lacks the rest of the path. The given roots come before the world's.
Object* ObjectBuilder::ResolveInScene(const std::string& path,
                                      const std::vector<Object*>& roots) const {
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  const auto below = [&](Object* root) -> Object* {
    if (root->name() != first) return nullptr;
    return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
  };
  for (Object* root : roots) {
    if (Object* found = below(root)) return found;
  }
  // A template built on its own (a row, a popup) reaches the scene it joins; the roots of a
  // scene being replaced are gone at the next flush and never answer.
  for (Object* root : world_.Roots()) {
    if (root->destroyPending()) continue;
    if (Object* found = below(root)) return found;
  }
  return nullptr;
}

void ObjectBuilder::LeaveUnbuilt(std::vector<std::string> templateNames) {
  unbuilt_ = std::move(templateNames);
}

bool ObjectBuilder::IsPlaceholder(const Object* object) const {
  return object &&
         std::find(placeholders_.begin(), placeholders_.end(), object) != placeholders_.end();
}

// For "/UI Root/Shop/Buy" this tests "/UI Root", then "/UI Root/Shop", then the whole path. The
// search for a slash starts at index 1, because a leading slash would otherwise give an empty
// first part, which resolves to the scope or first root itself.
bool ObjectBuilder::ReachesPlaceholder(const std::string& path, Object* scope,
                                       const std::vector<Object*>& roots) const {
  if (placeholders_.empty()) return false;
  // Each leading part of the path, resolved by the same rules as the whole.
  for (std::size_t end = path.find('/', 1); end != std::string::npos;
       end = path.find('/', end + 1)) {
    if (IsPlaceholder(Resolve(path.substr(0, end), scope, roots))) return true;
  }
  return IsPlaceholder(Resolve(path, scope, roots));
}

// Tries a leading slash first, then the scope, then the roots. With a scope named "Panel", "Close"
// is looked up below it, while "Panel/Close" first drops the scope's own name and, if that finds
// nothing, is looked up whole, in case a child is called "Panel" too.
Object* ObjectBuilder::Resolve(const std::string& path, Object* scope,
                               const std::vector<Object*>& roots) const {
  if (!path.empty() && path.front() == '/') return ResolveInScene(path.substr(1), roots);
  if (scope) {
    if (path.empty() || path == ".") return scope;
    const auto slash = path.find('/');
    if (path.substr(0, slash) == scope->name()) {
      if (slash == std::string::npos) return scope;
      if (Object* found = scope->FindChild(path.substr(slash + 1))) return found;
    }
    return scope->FindChild(path);
  }
  // Without a scope the first part is matched against the names of the roots, and the last resort
  // is the whole path below the first root.
  if (roots.empty()) return nullptr;
  if (path.empty() || path == ".") return roots.front();
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (Object* root : roots) {
    if (root->name() == first) {
      if (slash == std::string::npos) return root;
      if (Object* found = root->FindChild(path.substr(slash + 1))) return found;
    }
  }
  return roots.front()->FindChild(path);
}

// The order matters: values are written first, references are checked against them, and the
// creation hooks run last, so a hook sees the whole tree filled in. With no path roots given, the
// builder's own roots serve instead.
void ObjectBuilder::Finish(const std::vector<Object*>& pathRoots) {
  const std::vector<Object*>& roots = pathRoots.empty() ? built_ : pathRoots;
  std::vector<Reference> references;
  for (const PendingField& p : pending_) {
    Object* found = nullptr;
    bool reachesPlaceholder = false;
    // The field's reader calls this for a path it meets. A failed lookup does not clear `found`,
    // so it holds the last object that did resolve.
    const PathResolver resolve = [&](const std::string& path) {
      Object* object = Resolve(path, p.scope, roots);
      if (object) found = object;
      if (!placeholders_.empty() &&
          (IsPlaceholder(object) || (!object && ReachesPlaceholder(path, p.scope, roots))))
        reachesPlaceholder = true;
      return object ? object->handle() : ObjectHandle{};
    };
    const std::string error = p.field->read(*p.component, p.value, resolve);
    // Errors of path fields are held back rather than logged here, because CheckReferences drops
    // those that reach a placeholder. A null value names no path and is treated as an ordinary
    // field.
    if (p.field->holdsPath && !p.value.is_null()) {
      references.push_back({&p, found, error, reachesPlaceholder});
    } else if (!error.empty()) {
      LogError("{}: {}.{} on \"{}\": {}; default kept", p.where, p.component->typeName(),
               p.field->name, p.component->object().name(), error);
    }
  }
  CheckReferences(references);
  // The references point into this queue, so it can be cleared only after they have been checked.
  pending_.clear();
  for (Object* root : built_) world_.RunCreation(*root);
  built_.clear();
}

namespace {

// The screen an object belongs to: its ancestor just below its root (the root itself for a
// root and its children's parent).
const Object& ScreenOf(const Object& object) {
  // From Buy in "UI Root/Shop/Buy" the climb moves to Shop and stops there, because Shop's parent
  // has no parent.
  const Object* at = &object;
  while (at->parent() && at->parent()->parent()) at = at->parent();
  return *at;
}

bool Answers(const Object& target, const std::string& operation) {
  for (const auto& component : target.components()) {
    if (component->info().Operation(operation)) return true;
  }
  return false;
}

// Reads the component's present value, not the JSON, so defaults and overrides count. An unknown
// field or a non-string value gives an empty string, which the callers take as no operation.
std::string StringField(const Component& component, const std::string& name) {
  const FieldInfo* field = component.info().Field(name);
  if (!field) return {};
  const nlohmann::json value = field->write(component);
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

// Counts and logs in one place, so the unresolved total matches the number of these error lines.
void ObjectBuilder::ReportUnresolved(const Component& component, const std::string& where,
                                     const std::string& path, const std::string& operation,
                                     const std::string& why) {
  ++unresolved_;
  LogError("{}: screen \"{}\", widget \"{}\": path {} for {} does not resolve: {}", where,
           ScreenOf(component.object()).name(), component.object().Path(), path, operation, why);
}

// Runs two passes: paths that failed to resolve, then bindings whose object does not answer their
// operation. It needs the queue still filled and the values already written.
void ObjectBuilder::CheckReferences(const std::vector<Reference>& references) {
  const auto referenceOf = [&](const Component* component,
                               const std::string& field) -> const Reference* {
    for (const Reference& r : references) {
      if (r.pending->component == component && r.pending->field->name == field) return &r;
    }
    return nullptr;
  };
  const auto bindingOf = [](const Component& component, const std::string& field) {
    for (const BindingInfo& b : component.info().bindings) {
      if (b.targetField == field) return &b;
    }
    return static_cast<const BindingInfo*>(nullptr);
  };
  for (const Reference& r : references) {
    if (r.error.empty() || r.reachesPlaceholder) continue;
    const Component& component = *r.pending->component;
    const BindingInfo* binding = bindingOf(component, r.pending->field->name);
    const std::string operation = binding ? StringField(component, binding->operationField) : "";
    // A path that belongs to a binding is reported by its operation; any other path, or a binding
    // with an empty operation, by component type and field name.
    ReportUnresolved(component, r.pending->where, r.pending->value.dump(),
                     operation.empty() ? component.typeName() + "." + r.pending->field->name
                                       : "operation \"" + operation + "\"",
                     r.error);
  }
  // A binding is checked once per component, whichever of its fields the data gave.
  std::vector<const Component*> checked;
  // Walks the queue and not the references, because the data may give a binding its operation
  // without a target. Such a component has a queued field but no reference.
  for (const PendingField& p : pending_) {
    const Component& component = *p.component;
    if (component.info().bindings.empty()) continue;
    if (std::find(checked.begin(), checked.end(), &component) != checked.end()) continue;
    checked.push_back(&component);
    for (const BindingInfo& b : component.info().bindings) {
      const std::string operation = StringField(component, b.operationField);
      if (operation.empty()) continue;
      const Reference* target = referenceOf(&component, b.targetField);
      if (target && (!target->error.empty() || target->reachesPlaceholder))
        continue;  // reported above, or not to be checked
      // With no target path in the data, the operation is looked for on the component's own
      // object.
      const Object* object = target ? target->found : &component.object();
      if (!object || Answers(*object, operation)) continue;
      // Built with fmt: GCC 12 at -O3 warns falsely on a literal plus a temporary string.
      ReportUnresolved(component, p.where, fmt::format("\"{}\"", object->Path()),
                       fmt::format("operation \"{}\"", operation), "no component there answers it");
    }
  }
}

}  // namespace engine
