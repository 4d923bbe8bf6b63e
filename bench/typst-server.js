#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// A warm Typst compiler for the benchmarks: one compiler for the process's
// life, so that a timed turn pays for compiling and writing only. Reads one
// request a line from standard input, {"main": file.typ, "out": file.pdf},
// and answers each with a line: "ok" once the PDF is written, or "error: ...".
'use strict';
const fs = require('fs');
const path = require('path');
const readline = require('readline');
const {NodeCompiler} = require('@myriaddreamin/typst-ts-node-compiler');

const fontPaths = (process.env.LEAVES_TYPST_FONTS || '/usr/share/fonts').split(':');
const compiler = NodeCompiler.create({workspace: '/', fontArgs: [{fontPaths}]});

readline.createInterface({input: process.stdin}).on('line', (line) => {
    try {
        const {main, out} = JSON.parse(line);
        // Each request compiles afresh: a cached result would not be a run.
        compiler.evictCache(0);
        const pdf = compiler.pdf({mainFilePath: main, workspace: path.dirname(main)});
        fs.writeFileSync(out, pdf);
        process.stdout.write('ok\n');
    } catch (e) {
        process.stdout.write('error: ' + String(e.message || e).replace(/\n/g, ' ') + '\n');
    }
});
