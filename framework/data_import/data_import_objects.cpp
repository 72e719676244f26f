/*
 * Turns one spreadsheet row into an object by calling a reflected constructor with arguments read
 * from the row. LoadObject puts the type's name on the import path and runs an ObjectLoader, which
 * chooses the constructor, loads an argument for each parameter, lets a validator see them and
 * then invokes. LoadObjectAs adds a conversion to the result type. LoadValue reads a single value,
 * through a custom importer if the type has one. Failures while loading leave as errors of the
 * row, with the path in front.
 */
#include <fmt/format.h>

#include "framework/core/reflection/reflection_extensions.h"
#include "framework/data_import/data_import.h"
#include "framework/data_import/import_contracts.h"
#include "framework/data_import/import_utility.h"

namespace Quorvel::DataImportRawTableExtensions {
namespace {

using namespace ReflectionExtensions;

/// The import of one object.
class ObjectLoader {
public:
    ObjectLoader(const RowPtr& row, const TypeInfo& type, const ImportOptions& options)
        : _row(row), _type(type), _options(options) {}

    Object Load() const {
        if (_type.isAbstract) {
            Fail(fmt::format(" is {}! May be ICustomImporter missing for this type?",
                             IsInterface(_type) ? "interface" : "abstract"));
        }
        const ConstructorInfo& constructor = ChooseConstructor();
        std::vector<Object> arguments;
        arguments.reserve(constructor.parameters.size());
        for (const ParameterInfo& parameter : constructor.parameters) arguments.push_back(LoadArgument(parameter));
        // The validator runs before the constructor, so arguments that it refuses never reach it.
        Validate(constructor, arguments);
        return constructor.invoke(arguments);
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const { throw _row->MakeError("Class " + _type.name + problem); }

    const ConstructorInfo& ChooseConstructor() const {
        if (_type.constructors.empty()) Fail(" must have at least one public constructor!");
        if (_type.constructors.size() == 1) return _type.constructors.front();
        // With several constructors the first marked one in the list wins; a lone constructor
        // needs no mark.
        for (const ConstructorInfo& constructor : _type.constructors) {
            if (HasAttribute<DataImportConstructorAttribute>(constructor)) return constructor;
        }
        Fail(" have multiple constructors. One of them must have [DataImportConstructor] attribute!");
    }

    // The order of the checks is the precedence. A value from extraParams beats everything, even a
    // column mark, and is passed on without conversion. A row parameter gets the row itself.
    // [ImportArray] is tested before the plain list case, so a marked list does not need rowList
    // here.
    Object LoadArgument(const ParameterInfo& parameter) const {
        const TypeInfo& type = parameter.type->Unwrapped();
        if (const auto extra = _options.extraParams.find(parameter.name); extra != _options.extraParams.end())
            return extra->second;
        if (type == TypeOf<IRawTableRow>::Raw()) return {type, std::const_pointer_cast<IRawTableRow>(_row)};
        if (const auto* mark = GetAttribute<ImportArrayAttribute>(parameter)) return LoadMarkedList(parameter, *mark);

        const std::string column = ColumnOf(parameter);
        if (IsGenericList(type)) return LoadRowsList(parameter, column);
        if (!parameter.defaultValue) return LoadValue(_row, _options, column, type);
        // With a default, an empty cell ends here and a custom importer is not asked; without one,
        // the importer still gets its chance.
        if (_row->IsEmpty(column)) return parameter.defaultValue;
        return LoadValue(_row, _options, column, type, parameter.defaultValue);
    }

    std::string ColumnOf(const ParameterInfo& parameter) const {
        const auto* mark = GetAttribute<ColumnNameAttribute>(parameter);
        const std::string& column = mark && !mark->name.empty() ? mark->name : parameter.name;
        // The remap is looked up by the column name, not the parameter name: a parameter 'rewards'
        // marked 'Pack.Reward' is redirected by the key 'Pack.Reward', and a key 'rewards' has no
        // effect on it.
        const auto remapped = _options.remapParams.find(column);
        return remapped == _options.remapParams.end() ? column : remapped->second;
    }

    Object LoadMarkedList(const ParameterInfo& parameter, const ImportArrayAttribute& mark) const {
        const TypeInfo& type = parameter.type->Unwrapped();
        const std::string mustHave = ": constructor parameter '" + parameter.name + "' with [ImportArray] must have ";
        // startIndex is tested for presence, so 0 counts as an index too. With it, 'Reward{0}'
        // passes and 'Reward' fails, as there is no place for the number.
        if (mark.startIndex && mark.columnName.find("{0}") == std::string::npos)
            Fail(mustHave + "column name with '{0}' placeholder!");
        if (!IsGenericList(type)) Fail(mustHave + "array type!");
        return mark.startIndex ? ImportMultiColumnArray(_row, mark, type, _options)
                               : ImportOneCellArray(_row, mark, type);
    }

    Object LoadRowsList(const ParameterInfo& parameter, const std::string& column) const {
        const TypeInfo& type = parameter.type->Unwrapped();
        if (!_options.rowList) {
            Fail(
                fmt::format(": array {}[] can be imported only from ItemRowList class or with [ImportArray] attribute!",
                            type.ElementType().Unwrapped().name));
        }
        return ImportRowsArray(column, type, *_options.rowList, _options, static_cast<bool>(parameter.defaultValue));
    }

    void Validate(const ConstructorInfo& constructor, const std::vector<Object>& arguments) const {
        const auto* mark = GetAttribute<ImportValidatorAttribute>(constructor);
        if (!mark) return;
        const TypeInfo& validatorType = TypeInfo::Of(mark->validatorType);
        if (!TypeOf<IImportValidator>::Raw().IsAssignableFrom(validatorType))
            Fail(": constructor '" + _type.name +
                 "' has [ImportValidator] - validator must have IImportValidator type!");

        std::map<std::string, Object> byName;
        for (size_t i = 0; i < arguments.size(); ++i) byName.emplace(constructor.parameters[i].name, arguments[i]);
        validatorType.Create().As<IImportValidator>().ValidateValue(byName, *_row);
    }

    // These refer to LoadObject's arguments, so a loader must not outlive that call; it is used
    // there as a temporary.
    const RowPtr& _row;
    const TypeInfo& _type;
    const ImportOptions& _options;
};

}  // namespace

Object LoadObject(const RowPtr& row, const TypeInfo& type, const ImportOptions& options) {
    // Declared outside the try so that the type is still on the path when the handler reads it; an
    // inner object's entry is already gone by then.
    const ImportStack location(type.name);
    try {
        return ObjectLoader(row, type, options).Load();
    } catch (const std::exception& error) {
        ImportUtility::RethrowFor(*row, error, fmt::format("[Importing object {}] ", ImportUtility::CurrentStack()));
    }
}

Object LoadObjectAs(const RowPtr& row, const TypeInfo& type, const TypeInfo& resultType, const ImportOptions& options) {
    const Object object = LoadObject(row, type, options);
    try {
        return object.ConvertTo(resultType);
    } catch (const CastError& error) {
        ImportUtility::RethrowFor(*row, error);
    }
}

Object LoadValue(const RowPtr& row, const ImportOptions& options, const std::string& column, const TypeInfo& type,
                 const std::optional<Object>& defaultValue) {
    // A nullopt means that the type has no importer, so the cell is read as the unwrapped type. An
    // empty Object means that the importer found no value, which gives the default or, without
    // one, an error.
    const std::optional<Object> imported = ImportUtility::TryImport(type, row, column, options);
    if (!imported) return RawTableRowExtensions::GetValue(*row, column, type.Unwrapped());
    if (*imported) return *imported;
    if (!defaultValue) throw row->MakeError("'" + column + "' column not found or empty!'");
    return *defaultValue;
}

// Adds only what is missing: with prefix 'Pack' and suffix 'Reward', both 'Gold' and 'PackGold'
// become 'PackGoldReward'. The comparison is case-sensitive.
std::string GetTypeName(const IRawTableRow& row, std::string_view column, std::string_view prefix,
                        std::string_view suffix) {
    std::string name = RawTableRowExtensions::GetString(row, column);
    if (!name.starts_with(prefix)) name.insert(0, prefix);
    if (!name.ends_with(suffix)) name.append(suffix);
    return name;
}

}  // namespace Quorvel::DataImportRawTableExtensions
