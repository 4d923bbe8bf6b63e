#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks report programs against the report-program schema.

validate_examples.py SCHEMA PROGRAM...   every program is valid
validate_examples.py SCHEMA --fed FOLDER the schema accepts each NAME.program of
    FOLDER exactly when the reader did (NAME.verdict is empty), except where the
    reader refused it for a reason no schema can know (see BEYOND_THE_SCHEMA)
"""
import json
import pathlib
import re
import sys

import jsonschema

# What the reader refuses from outside the document's shape: names stored by
# earlier calls, the grammar of expressions and format texts, colour names,
# images (files, data, decoding), locale names, parameter values against their
# types, what the data sources hold (files, values, databases), and the data
# sources loops run over.
BEYOND_THE_SCHEMA = re.compile(
    r"is not a value stored by an earlier call|: expected (an operator|a number or a name|'\)')"
    r"|the number is too large|the expression is nested deeper than|'\{' without its '\}'|'\}' without its '\{'|must be a colour"
    r"|cannot read image|cannot read the inline image|inline image data|is not valid base64"
    r"|\"locale\" must name a locale|parameter \"[^\"]*\": (no value given|\"default\" is not of type|the value given)"
    r"|a value is given for parameter"
    r"|source \"[^\"]*\": (cannot read |[^ ]+:\d+|[^ ]+: the file is empty|the query |cannot open the database|the Qt SQL driver"
    r"|.*: no such database file|the connection is not a list|the connection's |.*is not a parameter of the program"
    r"|\"columns\": the source has no column|.* has nothing at|row \d+, column)"
    # data sources, their fields and what an expression asks of them
    r"|unknown source|the rows have no field|is neither a field of the rows|adds numbers|counts the rows of a loop"
    r"|unknown function|expected a field of the rows|a text without its closing quote|unknown format"
    r"|cannot be used here: a row is tested before"
    # the value of an expression that names nothing, known as it is read
    r"|expected a whole number, not|division by zero|the expression's value is out of range|does not apply to"
    r"|cannot compare|expected true or false|A decimal result is too large")


class NotStrictJson(ValueError):
    pass


def strict_pairs(pairs):
    """An object, refusing a repeated key as the reader does."""
    keys = [k for k, _ in pairs]
    if len(set(keys)) != len(keys):
        raise NotStrictJson("a key is repeated")
    return dict(pairs)


def refuse_constant(name):
    raise NotStrictJson(f"{name} is not JSON")


def load(data):
    """The document in Data (an optional byte-order mark), or None when it is not strict JSON."""
    try:
        return json.loads(data.decode("utf-8-sig"), object_pairs_hook=strict_pairs,
                          parse_constant=refuse_constant)
    except (UnicodeDecodeError, ValueError):
        return None


def errors(validator, document):
    if document is None:
        return ["not strict JSON"]
    return [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in validator.iter_errors(document)]


def main(argv):
    schema = json.load(open(argv[1], encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failed = False
    if argv[2] == "--fed":
        programs = sorted(pathlib.Path(argv[3]).glob("*.program"))
        if not programs:
            print(f"no programs in {argv[3]}")
            return 1
        for path in programs:
            verdict = path.with_suffix(".verdict").read_text(encoding="utf-8")
            found = errors(validator, load(path.read_bytes()))
            if not verdict and found:
                failed = True
                print(f"{path.name}: the reader reads it, the schema refuses it: {found[0]}")
            elif verdict and not found and not BEYOND_THE_SCHEMA.search(verdict):
                failed = True
                print(f"{path.name}: the reader refuses it ({verdict}), the schema accepts it")
        print(f"{len(programs)} programs")
    else:
        for path in argv[2:]:
            for error in errors(validator, load(pathlib.Path(path).read_bytes())):
                failed = True
                print(f"{path}: {error}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
